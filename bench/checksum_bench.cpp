// The checksum engines against the libraries everyone uses: CRC-32 against
// zlib's crc32, MD5 against OpenSSL's. Each runs over the same buffers.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "checking/crc_worker.h"
#include "engines/crc32_engine.h"
#include "engines/md5_engine.h"

namespace {

// Runs digest over the buffer of the benchmark's size; bytesPerCall says how
// much of it one call reads when that is not all of it.
template <typename Digest>
void Throughput(benchmark::State& state, Digest digest, std::size_t bytesPerCall = 0) {
  const auto& buffer = BenchBuffer(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto result = digest(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(result);
  }
  if (bytesPerCall == 0) bytesPerCall = buffer.size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytesPerCall));
}

void Register(const std::string& name, void (*run)(benchmark::State&)) {
  auto* b = benchmark::RegisterBenchmark(name.c_str(), run);
  for (std::size_t size : BenchSizes) b->Arg(static_cast<std::int64_t>(size));
  b->Unit(benchmark::kMicrosecond);
}

void CrcTarvelo(benchmark::State& state) {
  Throughput(state, [](const unsigned char* p, std::size_t n) { return ~UpdateCRCBlock(CRCStartValue, p, n); });
}

void CrcZlib(benchmark::State& state) {
  Throughput(state, [](const unsigned char* p, std::size_t n) { return crc32(0, p, static_cast<uInt>(n)); });
}

// The worker's way: one call per read of CRCReadBlockSize bytes. Each read
// fills the start of the same buffer, so every block starts aligned.
void CrcTarveloRunBlocks(benchmark::State& state) {
  constexpr std::size_t RunBlock = CRCReadBlockSize;
  constexpr std::size_t AlignedStride = (RunBlock + 63) / 64 * 64;
  const std::size_t blocks = static_cast<std::size_t>(state.range(0)) / AlignedStride;
  Throughput(
      state,
      [blocks](const unsigned char* p, std::size_t) {
        std::uint32_t crc = CRCStartValue;
        for (std::size_t i = 0; i < blocks; ++i) crc = UpdateCRCBlock(crc, p + i * AlignedStride, RunBlock);
        return ~crc;
      },
      blocks * RunBlock);
}

void Md5Tarvelo(benchmark::State& state) {
  Throughput(state, [](const unsigned char* p, std::size_t n) {
    TMD5 md5;
    md5.MD5Update(p, n);
    return md5.MD5Final();
  });
}

void Md5OpenSSL(benchmark::State& state) {
  Throughput(state, [](const unsigned char* p, std::size_t n) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr);
    EVP_DigestUpdate(ctx.get(), p, n);
    EVP_DigestFinal_ex(ctx.get(), digest, &length);
    return digest[0];
  });
}

// Each CRC-32 variant on its own, to see what the choice at start-up is worth.
void RegisterCrcVariants() {
  for (const CRCBlockVariant& v : CRCBlockVariants()) {
    auto* b = benchmark::RegisterBenchmark((std::string("CRC32/variant:") + v.name).c_str(),
                                           [update = v.update](benchmark::State& state) {
                                             Throughput(state, [update](const unsigned char* p, std::size_t n) {
                                               return ~update(CRCStartValue, p, n);
                                             });
                                           });
    for (std::size_t size : BenchSizes) b->Arg(static_cast<std::int64_t>(size));
    b->Unit(benchmark::kMicrosecond);
  }
}

const bool Registered = [] {
  Register("CRC32/Tarvelo", CrcTarvelo);
  Register("CRC32/zlib", CrcZlib);
  Register("CRC32/Tarvelo-in-run-reads", CrcTarveloRunBlocks);
  RegisterCrcVariants();
  Register("MD5/Tarvelo", Md5Tarvelo);
  Register("MD5/OpenSSL", Md5OpenSSL);
  AddComparison({"CRC-32", "CRC32/Tarvelo", "CRC32/zlib", "zlib"});
  AddComparison({"MD5", "MD5/Tarvelo", "MD5/OpenSSL", "OpenSSL"});
  // What processors with VPCLMULQDQ but no AVX-512 gain over the 128-bit folding.
  AddComparison({"CRC-32 256-bit folding", "CRC32/variant:clmul-256", "CRC32/variant:clmul", "128-bit"});
  return true;
}();

}  // namespace
