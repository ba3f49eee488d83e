#include "platform/images/encoders/png_bands.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Bands of about this many raw bytes: large enough that cutting the stream costs little,
// small enough that a poster of 8192 makes dozens of them.
constexpr std::size_t kBytesPerBand = std::size_t{1} << 20;

void put32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x >> 24));
  v.push_back(static_cast<uint8_t>(x >> 16));
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}

// A chunk: its length, its type, its data and the check of the type and data.
bool chunk(const PngSink& out, const char type[4], const uint8_t* data, std::size_t length) {
  std::vector<uint8_t> head;
  put32(head, static_cast<uint32_t>(length));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (length > 0) crc = crc32(crc, data, static_cast<uInt>(length));
  std::vector<uint8_t> tail;
  put32(tail, static_cast<uint32_t>(crc));
  return out(head.data(), head.size()) && (length == 0 || out(data, length)) &&
         out(tail.data(), tail.size());
}

// One band: its rows as the stream holds them (a filter byte, then the packed pixels), and
// once deflated, its bytes and their check. Its buffers are used again by later bands.
struct Band {
  std::vector<uint8_t> raw, packed;
  uLong adler = 0;
  bool done = false;
};

// A raw deflate stream, made once for many bands.
struct Deflater {
  z_stream z{};
  Deflater() {
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) throw std::bad_alloc();
  }
  ~Deflater() { deflateEnd(&z); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
};

// Deflates a band alone: the stream's later bands follow it at a byte boundary, the last
// one ends the stream. Run-length matching with no filter suits runs of a few colours.
void deflate_band(Deflater& deflater, Band& band, bool last) {
  z_stream& z = deflater.z;
  if (deflateReset(&z) != Z_OK) throw std::bad_alloc();
  band.packed.resize(deflateBound(&z, static_cast<uLong>(band.raw.size())) + 16);
  z.next_in = band.raw.data();
  z.avail_in = static_cast<uInt>(band.raw.size());
  z.next_out = band.packed.data();
  z.avail_out = static_cast<uInt>(band.packed.size());
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  if ((last ? result != Z_STREAM_END : result != Z_OK) || z.avail_in != 0) throw std::bad_alloc();
  // What deflate left unwritten goes; erase never fills, as a resize might.
  band.packed.erase(band.packed.end() - static_cast<std::ptrdiff_t>(z.avail_out),
                    band.packed.end());
  band.adler = adler32(1L, band.raw.data(), static_cast<uInt>(band.raw.size()));
}

// A row as the stream holds it: its filter byte, then its pixels packed at `depth` bits.
std::size_t row_bytes(int width, int depth) {
  return 1 + (static_cast<std::size_t>(width) * depth + 7) / 8;
}

void pack_row(const uint8_t* indices, int width, int depth, uint8_t* out) {
  if (depth == 8) {
    std::memcpy(out, indices, static_cast<std::size_t>(width));
    return;
  }
  if (depth == 4) {
    // The screen's and the posters' 16 colours: two pixels a byte, the first in the high half.
    const int pairs = width / 2;
    for (int o = 0; o < pairs; ++o)
      out[o] = static_cast<uint8_t>((indices[2 * o] & 15) << 4 | (indices[2 * o + 1] & 15));
    if ((width & 1) != 0) out[pairs] = static_cast<uint8_t>((indices[width - 1] & 15) << 4);
    return;
  }
  const int per_byte = 8 / depth;
  const auto mask = static_cast<uint8_t>((1 << depth) - 1);
  const int bytes = (width + per_byte - 1) / per_byte;
  for (int o = 0; o < bytes; ++o) {
    uint8_t v = 0;
    for (int k = 0; k < per_byte; ++k) {
      const int x = o * per_byte + k;
      const uint8_t p = x < width ? static_cast<uint8_t>(indices[x] & mask) : 0;
      v = static_cast<uint8_t>(v | (p << (8 - depth * (k + 1))));
    }
    out[o] = v;
  }
}

}  // namespace

int png_bit_depth(int colours) {
  if (colours <= 2) return 1;
  if (colours <= 4) return 2;
  if (colours <= 16) return 4;
  return 8;
}

int png_band_rows(int width, int depth) {
  return static_cast<int>(std::max<std::size_t>(1, kBytesPerBand / row_bytes(width, depth)));
}

bool write_png_bands(int width, int height, const uint32_t* palette, int colours,
                     const PngRows& rows, unsigned threads, const PngSink& out) {
  const int depth = png_bit_depth(colours);
  const std::size_t row_size = row_bytes(width, depth);
  const int band_rows = png_band_rows(width, depth);
  const int bands = (height + band_rows - 1) / band_rows;
#ifdef __EMSCRIPTEN__
  threads = 1;
#else
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
#endif
  threads = std::min(threads, static_cast<unsigned>(bands));

  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!out(signature, sizeof signature)) return false;
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(width));
  put32(ihdr, static_cast<uint32_t>(height));
  // Bit depth, palette colours, deflate, the one filter method, no interlace.
  ihdr.insert(ihdr.end(), {static_cast<uint8_t>(depth), 3, 0, 0, 0});
  if (!chunk(out, "IHDR", ihdr.data(), ihdr.size())) return false;
  std::vector<uint8_t> plte;
  for (int i = 0; i < colours; ++i) {
    plte.push_back(static_cast<uint8_t>(palette[i] >> 16));
    plte.push_back(static_cast<uint8_t>(palette[i] >> 8));
    plte.push_back(static_cast<uint8_t>(palette[i]));
  }
  if (!chunk(out, "PLTE", plte.data(), plte.size())) return false;

  // The zlib header (32 KB window, fastest), then each band's bytes as one IDAT chunk, then
  // the check of all the rows, combined from the bands' own.
  static const uint8_t zlib_header[2] = {0x78, 0x01};
  if (!chunk(out, "IDAT", zlib_header, sizeof zlib_header)) return false;
  uLong adler = adler32(0L, nullptr, 0);
  bool ok = true;
  const auto emit = [&](Band& b) {
    adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.raw.size()));
    ok = ok && chunk(out, "IDAT", b.packed.data(), b.packed.size());
  };
  std::vector<uint8_t> indices(static_cast<std::size_t>(width));
  const auto fill = [&](Band& b, int i) {
    const int y0 = i * band_rows, y1 = std::min(height, y0 + band_rows);
    b.raw.assign(static_cast<std::size_t>(y1 - y0) * row_size, 0);
    for (int y = y0; y < y1; ++y) {
      rows(y, indices.data());
      pack_row(indices.data(), width, depth,
               &b.raw[static_cast<std::size_t>(y - y0) * row_size + 1]);
    }
  };

  if (threads <= 1) {
    Band b;
    Deflater deflater;
    for (int i = 0; i < bands && ok; ++i) {
      fill(b, i);
      deflate_band(deflater, b, i == bands - 1);
      emit(b);
    }
  } else {
    // The calling thread fills the bands in order and writes those done, a few more than
    // the threads in flight, each band in the slot of the one `slots` before it, which is
    // written by then; the others deflate them.
    const auto slots = static_cast<int>(threads) + 2;
    std::vector<Band> slot_list(static_cast<std::size_t>(slots));
    const auto slot = [&](int i) -> Band& {
      return slot_list[static_cast<std::size_t>(i % slots)];
    };
    std::mutex mutex;
    std::condition_variable changed;
    int filled = 0, taken = 0, written = 0;
    bool stopping = false;
    std::exception_ptr error;
    const auto work = [&] {
      std::unique_ptr<Deflater> deflater;
      for (;;) {
        int i = 0;
        {
          std::unique_lock<std::mutex> guard(mutex);
          changed.wait(guard, [&] { return stopping || taken < filled; });
          if (stopping) return;
          i = taken++;
        }
        try {
          if (!deflater) deflater = std::make_unique<Deflater>();
          deflate_band(*deflater, slot(i), i == bands - 1);
        } catch (...) {
          const std::lock_guard<std::mutex> guard(mutex);
          if (!error) error = std::current_exception();
          stopping = true;
          changed.notify_all();
          return;
        }
        const std::lock_guard<std::mutex> guard(mutex);
        slot(i).done = true;
        changed.notify_all();
      }
    };
    // Declared after the threads, the stop is given before they are joined, however the
    // writing ends.
    std::vector<std::jthread> workers;
    struct Stop {
      std::mutex& mutex;
      std::condition_variable& changed;
      bool& stopping;
      ~Stop() {
        mutex.lock();
        stopping = true;
        mutex.unlock();
        changed.notify_all();
      }
    } stop{mutex, changed, stopping};
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    // Writes the bands done at the front, waiting until at least `until` of them are written.
    const auto drain = [&](int until) {
      for (;;) {
        {
          std::unique_lock<std::mutex> guard(mutex);
          changed.wait(guard, [&] { return stopping || written >= until || slot(written).done; });
          if (error) std::rethrow_exception(error);
          if (written >= until || stopping) return;
        }
        emit(slot(written));
        ++written;
        if (!ok) return;
      }
    };
    for (int i = 0; i < bands && ok; ++i) {
      if (i - written >= slots) drain(i - slots + 1);
      if (!ok) break;
      // Its slot is free: the band before it there is written, and no thread takes this
      // one before it is counted filled.
      fill(slot(i), i);
      {
        const std::lock_guard<std::mutex> guard(mutex);
        slot(i).done = false;
        filled = i + 1;
      }
      changed.notify_all();
    }
    if (ok) drain(bands);
  }
  if (!ok) return false;
  std::vector<uint8_t> check;
  put32(check, static_cast<uint32_t>(adler));
  return chunk(out, "IDAT", check.data(), check.size()) && chunk(out, "IEND", nullptr, 0);
}

}  // namespace platform
