#include "tools/levelgen/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace ts::levelgen {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<uint32_t>(crc));
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// The filtered row for each of the five PNG filters; keeps the one whose bytes,
// read as signed, sum smallest (the usual heuristic).
void filterRow(const uint8_t* row, const uint8_t* prev, size_t n, std::vector<uint8_t>& out) {
  constexpr int bpp = 3;
  std::array<std::vector<uint8_t>, 5> cand;
  for (auto& c : cand) c.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prev ? prev[i] : 0;
    const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
    const int x = row[i];
    cand[0][i] = static_cast<uint8_t>(x);
    cand[1][i] = static_cast<uint8_t>(x - a);
    cand[2][i] = static_cast<uint8_t>(x - b);
    cand[3][i] = static_cast<uint8_t>(x - (a + b) / 2);
    cand[4][i] = static_cast<uint8_t>(x - paeth(a, b, c));
  }
  int best = 0;
  long bestSum = -1;
  for (int f = 0; f < 5; ++f) {
    long sum = 0;
    for (uint8_t v : cand[f]) sum += v < 128 ? v : 256 - v;
    if (bestSum < 0 || sum < bestSum) bestSum = sum, best = f;
  }
  out.push_back(static_cast<uint8_t>(best));
  out.insert(out.end(), cand[best].begin(), cand[best].end());
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& img) {
  const int w = img.width(), h = img.height();
  assert(w > 0 && h > 0);
  const size_t rowBytes = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> raw, prevRow, row(rowBytes);
  raw.reserve((rowBytes + 1) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t p = img.at(x, y);
      row[x * 3] = static_cast<uint8_t>(p >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(p);
    }
    filterRow(row.data(), y ? prevRow.data() : nullptr, rowBytes, raw);
    prevRow = row;
  }

  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
  z_stream zs{};
  deflateInit2(&zs, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
  zs.next_in = raw.data();
  zs.avail_in = static_cast<uInt>(raw.size());
  zs.next_out = packed.data();
  zs.avail_out = static_cast<uInt>(packed.size());
  const int rc = deflate(&zs, Z_FINISH);
  assert(rc == Z_STREAM_END);
  (void)rc;
  packed.resize(zs.total_out);
  deflateEnd(&zs);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace ts::levelgen
