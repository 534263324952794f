/*
 * Checks the comment memo's own state without any files: each test builds a fresh TCommentMemo,
 * changes it through Add, SetLines or SetReadOnly where needed, and compares its lines and flags.
 */
#include "lists/comment_memo.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(CommentMemo, StartsEmptyUnchangedAndWritable) {
  const TCommentMemo memo;
  EXPECT_EQ(memo.Count(), 0);
  EXPECT_FALSE(memo.Modified());
  EXPECT_FALSE(memo.ReadOnly());
}

TEST(CommentMemo, AddAppendsAndSetsModified) {
  TCommentMemo memo;
  memo.Add(";one");
  memo.Add(";two");
  EXPECT_EQ(memo.Lines(), (Lines{";one", ";two"}));
  EXPECT_TRUE(memo.Modified());
}

TEST(CommentMemo, SetLinesReplacesAndSetsModified) {
  TCommentMemo memo;
  memo.Add(";old");
  // The empty string must survive as a line of its own, so Count is 2.
  memo.SetLines({"typed", ""});
  EXPECT_EQ(memo.Lines(), (Lines{"typed", ""}));
  EXPECT_EQ(memo.Count(), 2);
  EXPECT_TRUE(memo.Modified());
}

TEST(CommentMemo, ReadOnlyStaysSetAndStillTakesLines) {
  TCommentMemo memo;
  memo.SetReadOnly();
  memo.Add(";loaded");
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_EQ(memo.Lines(), Lines{";loaded"});
}

}  // namespace
