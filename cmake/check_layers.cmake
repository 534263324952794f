# Checks every include of the layers' folders against the layer rules that the
# top CMakeLists.txt writes (RULES): a file may include its own folder's headers
# and those of the layers below it that its layer uses, never a higher or a
# sibling layer; Qt headers only where the layer is marked QT.
#   cmake -DSOURCE_DIR=<tree> -DRULES=<build>/layer_rules.cmake -P cmake/check_layers.cmake
# Fails with one line per include that breaks a rule.

cmake_minimum_required(VERSION 3.24)
if(NOT SOURCE_DIR OR NOT RULES)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -DRULES=<rules file> -P check_layers.cmake")
endif()

set(folders)
# tarvelo_layer_rule(<folder> [QT] USES <folders it may include>...)
macro(tarvelo_layer_rule folder)
  cmake_parse_arguments(rule "QT" "" "USES" ${ARGN})
  list(APPEND folders ${folder})
  set("uses_${folder}" ${rule_USES})
  set("qt_${folder}" ${rule_QT})
endmacro()
include(${RULES})

# The folder of an included file, relative to the tree, or "" for a file that
# is not in the tree (a generated one): a quoted include is looked for beside
# the including file first, then from the top of the tree.
function(included_folder including name result)
  get_filename_component(here ${including} DIRECTORY)
  set(found "")
  foreach(candidate ${here}/${name} ${SOURCE_DIR}/${name})
    if(EXISTS ${candidate})
      get_filename_component(found ${candidate} ABSOLUTE)
      break()
    endif()
  endforeach()
  if(found)
    file(RELATIVE_PATH found ${SOURCE_DIR} ${found})
    get_filename_component(found ${found} DIRECTORY)
  endif()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(broken 0)
foreach(folder ${folders})
  file(GLOB files ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(file ${files})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" include "${line}")
      list(GET include 0 kind)
      list(GET include 1 name)
      set(complaint "")
      if(kind STREQUAL "<")
        if(name MATCHES "^(Q[A-Za-z]|q[a-z0-9_]+\\.h$)" AND NOT qt_${folder})
          set(complaint "Qt is for platform/ui only")
        endif()
      else()
        included_folder(${file} ${name} target)
        if(target AND NOT target IN_LIST uses_${folder})
          string(REPLACE ";" ", " allowed "${uses_${folder}}")
          set(complaint "${folder} may include only ${allowed}")
        endif()
      endif()
      if(complaint)
        message("${shown}: #include ${kind}${name}: ${complaint}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) break the layers; the rules are the tarvelo_layer lines of CMakeLists.txt")
endif()
