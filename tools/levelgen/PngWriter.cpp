/*
 * Encodes pictures as PNG bytes in memory and writes byte buffers to disk. The three public
 * encoders differ only in the pixel callback they hand to encode, which filters each row, deflates
 * the result and wraps it in chunks. The palette variant first reduces the picture's colours by
 * median cut, then maps each pixel to its closest entry. Pixels are read as 0xRRGGBB in the low 24
 * bits.
 */
#include "tools/levelgen/PngWriter.h"

#include <algorithm>
#include <unordered_map>

#include <zlib.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace ts::levelgen {

namespace {

// Most significant byte first, the order PNG uses for its integers.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the CRC covers the type and the data; hence start is
// taken after the length is written.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c. With a = 50, b = 60, c = 50 the estimate is 60, so b
// wins. Ties must go to a, then b, then c, because a decoder repeats the same choice.
uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// a is the byte to the left, b the one above, c the one above left. The case numbers are PNG's own
// filter types, and filterRow writes them into the stream.
uint8_t predict(int filter, int a, int b, int c) {
  switch (filter) {
    case 1: return static_cast<uint8_t>(a);
    case 2: return static_cast<uint8_t>(b);
    case 3: return static_cast<uint8_t>((a + b) / 2);
    case 4: return paeth(a, b, c);
    default: return 0;
  }
}

// Appends the row filtered with the PNG filter whose bytes, read as signed,
// sum smallest (the usual heuristic).
void filterRow(const uint8_t* row, const uint8_t* prev, size_t n, size_t bpp, std::vector<uint8_t>& out) {
  long sums[5] = {0, 0, 0, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    // Looks back a whole pixel, so red is compared with red; neighbours outside the picture count
    // as 0.
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prev ? prev[i] : 0;
    const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
    for (int f = 0; f < 5; ++f) {
      // The difference wraps modulo 256, and a decoder's addition wraps back, so nothing is lost.
      const uint8_t v = static_cast<uint8_t>(row[i] - predict(f, a, b, c));
      // Size as a signed byte: 250 stands for -6 and adds 6.
      sums[f] += v < 128 ? v : 256 - v;
    }
  }
  int best = 0;
  for (int f = 1; f < 5; ++f)
    if (sums[f] < sums[best]) best = f;
  out.push_back(static_cast<uint8_t>(best));
  for (size_t i = 0; i < n; ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prev ? prev[i] : 0;
    const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
    out.push_back(static_cast<uint8_t>(row[i] - predict(best, a, b, c)));
  }
}

// Encodes rows of `channels` bytes per pixel (3: RGB, 4: RGBA, 1: an index
// into `palette`, RGB triples) made by pixelAt.
template <class PixelFn>
std::vector<uint8_t> encode(int w, int h, int channels, PixelFn pixelAt, const std::vector<uint8_t>& palette = {}) {
  assert(w > 0 && h > 0 && "every picture has a size");
  const size_t bpp = static_cast<size_t>(channels);
  const size_t rowBytes = static_cast<size_t>(w) * bpp;
  std::vector<uint8_t> raw, prevRow, row(rowBytes);
  // The extra byte per row holds the filter number.
  raw.reserve((rowBytes + 1) * h);
  for (int y = 0; y < h; ++y) {
    // The row buffer is reused, so pixelAt must set every channel of its pixel.
    for (int x = 0; x < w; ++x) pixelAt(x, y, &row[x * bpp]);
    filterRow(row.data(), y ? prevRow.data() : nullptr, rowBytes, bpp, raw);
    // Prediction works from the unfiltered bytes of the row above, so those are what is kept.
    prevRow = row;
  }

  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
  z_stream zs{};
  // Level 8 packs within about one percent of 9 in half the time; the
  // filtered strategy suits filtered rows (a percent smaller, no slower).
  deflateInit2(&zs, 8, Z_DEFLATED, 15, 9, Z_FILTERED);
  zs.next_in = raw.data();
  zs.avail_in = static_cast<uInt>(raw.size());
  zs.next_out = packed.data();
  zs.avail_out = static_cast<uInt>(packed.size());
  const int rc = deflate(&zs, Z_FINISH);
  assert(rc == Z_STREAM_END && "compressBound leaves room for the whole stream");
  (void)rc;
  packed.resize(zs.total_out);
  deflateEnd(&zs);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  // 8 bits, RGB or RGBA, deflate, adaptive filters, no interlace
  ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(channels == 4 ? 6 : channels == 1 ? 3 : 2), 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  // The palette has to come before the image data that refers to it.
  if (channels == 1) chunk(out, "PLTE", palette);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

// Median cut: the colours split, box by box along the widest channel, into
// at most `size` boxes; each box's mean is a palette entry.
std::vector<uint32_t> medianCut(std::vector<uint32_t> colours, size_t size) {
  // A half-open range of colours. The boxes never overlap, so sorting inside one leaves the others
  // intact.
  struct Box {
    size_t begin, end;
  };
  auto channel = [](uint32_t c, int ch) { return static_cast<int>((c >> (16 - 8 * ch)) & 255); };
  auto widest = [&](const Box& b, int& spread) {
    int best = 0;
    spread = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (size_t i = b.begin; i < b.end; ++i)
        lo = std::min(lo, channel(colours[i], ch)), hi = std::max(hi, channel(colours[i], ch));
      if (hi - lo > spread) spread = hi - lo, best = ch;
    }
    return best;
  };
  std::vector<Box> boxes = {{0, colours.size()}};
  while (boxes.size() < size) {
    size_t pick = boxes.size();
    int pickSpread = 0, pickChannel = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A single colour cannot be split.
      if (boxes[i].end - boxes[i].begin < 2) continue;
      int spread = 0;
      const int ch = widest(boxes[i], spread);
      // Weigh a box by its spread and its share of the pixels.
      const int score = spread * static_cast<int>(std::min<size_t>(boxes[i].end - boxes[i].begin, 4096));
      // The count is capped at 4096, so beyond that only spread matters and the product stays
      // within 255 * 4096 = 1044480.
      if (spread > 0 && score > pickSpread) pick = i, pickSpread = score, pickChannel = ch;
    }
    // No box has two differing colours left, so the palette ends up shorter than size.
    if (pick == boxes.size()) break;
    Box b = boxes[pick];
    std::sort(colours.begin() + static_cast<long>(b.begin), colours.begin() + static_cast<long>(b.end),
              [&](uint32_t x, uint32_t y) { return channel(x, pickChannel) < channel(y, pickChannel); });
    // Splits by pixel count, not by value; with at least two entries neither half is empty.
    const size_t mid = (b.begin + b.end) / 2;
    boxes[pick] = {b.begin, mid};
    boxes.push_back({mid, b.end});
  }
  std::vector<uint32_t> palette;
  for (const Box& b : boxes) {
    uint64_t sum[3] = {0, 0, 0};
    for (size_t i = b.begin; i < b.end; ++i)
      for (int ch = 0; ch < 3; ++ch) sum[ch] += static_cast<uint64_t>(channel(colours[i], ch));
    // Keeps an empty colour list, which still has its one box, from dividing by zero.
    const uint64_t n = std::max<uint64_t>(1, b.end - b.begin);
    palette.push_back(static_cast<uint32_t>((sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n)));
  }
  return palette;
}

// Squared RGB distance, the first entry winning a tie. The index is returned as a byte, so the
// palette may hold at most 256 entries.
uint8_t nearest(const std::vector<uint32_t>& palette, uint32_t c) {
  int best = 0;
  long bestD = 1L << 40;
  for (size_t i = 0; i < palette.size(); ++i) {
    long d = 0;
    for (int sh = 0; sh <= 16; sh += 8) {
      const long e = static_cast<long>((c >> sh) & 255) - static_cast<long>((palette[i] >> sh) & 255);
      d += e * e;
    }
    if (d < bestD) bestD = d, best = static_cast<int>(i);
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

std::vector<uint8_t> encodePalettePng(const Image& img) {
  std::vector<uint32_t> colours;
  // One entry per pixel, repeats included, so common colours weigh more in the cut and in each
  // box's mean.
  colours.reserve(static_cast<size_t>(img.width()) * img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) colours.push_back(img.at(x, y) & 0xFFFFFF);
  // 128 colours: a thumbnail 150 pixels wide shows no more, and the pack stays in budget.
  const std::vector<uint32_t> palette = medianCut(colours, 128);
  std::vector<uint8_t> plte;
  for (uint32_t c : palette) plte.insert(plte.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  // Remembers the answer per distinct colour, so the palette is searched once for each rather than
  // once per pixel.
  std::unordered_map<uint32_t, uint8_t> index;
  return encode(
      img.width(), img.height(), 1,
      [&](int x, int y, uint8_t* px) {
        const uint32_t c = img.at(x, y) & 0xFFFFFF;
        auto it = index.find(c);
        if (it == index.end()) it = index.emplace(c, nearest(palette, c)).first;
        px[0] = it->second;
      },
      plte);
}

std::vector<uint8_t> encodePng(const Image& img) {
  return encode(img.width(), img.height(), 3, [&](int x, int y, uint8_t* px) {
    const uint32_t p = img.at(x, y);
    px[0] = static_cast<uint8_t>(p >> 16), px[1] = static_cast<uint8_t>(p >> 8), px[2] = static_cast<uint8_t>(p);
  });
}

// Pixels equal in both pictures become fully transparent zeros and differing ones opaque, so
// drawing the result over base gives the colours of changed.
std::vector<uint8_t> encodePatchPng(const Image& base, const Image& changed) {
  assert(base.width() == changed.width() && base.height() == changed.height() && "both copies are one picture's size");
  return encode(changed.width(), changed.height(), 4, [&](int x, int y, uint8_t* px) {
    const uint32_t p = changed.at(x, y);
    if (p == base.at(x, y)) {
      px[0] = px[1] = px[2] = px[3] = 0;
    } else {
      px[0] = static_cast<uint8_t>(p >> 16), px[1] = static_cast<uint8_t>(p >> 8), px[2] = static_cast<uint8_t>(p);
      px[3] = 255;
    }
  });
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it can itself fail
  // when flushing buffered bytes. A failed write may leave a partial file behind.
  return std::fclose(f) == 0 && ok;
}

}  // namespace ts::levelgen
