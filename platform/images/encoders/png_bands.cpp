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
constexpr std::size_t kOctetsParBande = std::size_t{1} << 20;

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
struct Bande {
  std::vector<uint8_t> brut, serre;
  uLong adler = 0;
  bool faite = false;
};

// A raw deflate stream, made once for many bands.
struct Flux {
  z_stream z{};
  Flux() {
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) throw std::bad_alloc();
  }
  ~Flux() { deflateEnd(&z); }
  Flux(const Flux&) = delete;
  Flux& operator=(const Flux&) = delete;
};

// Deflates a band alone: the stream's later bands follow it at a byte boundary, the last
// one ends the stream. Run-length matching with no filter suits runs of a few colours.
void deflate_band(Flux& flux, Bande& bande, bool derniere) {
  z_stream& z = flux.z;
  if (deflateReset(&z) != Z_OK) throw std::bad_alloc();
  bande.serre.resize(deflateBound(&z, static_cast<uLong>(bande.brut.size())) + 16);
  z.next_in = bande.brut.data();
  z.avail_in = static_cast<uInt>(bande.brut.size());
  z.next_out = bande.serre.data();
  z.avail_out = static_cast<uInt>(bande.serre.size());
  const int fin = deflate(&z, derniere ? Z_FINISH : Z_SYNC_FLUSH);
  if ((derniere ? fin != Z_STREAM_END : fin != Z_OK) || z.avail_in != 0) throw std::bad_alloc();
  // What deflate left unwritten goes; erase never fills, as a resize might.
  bande.serre.erase(bande.serre.end() - static_cast<std::ptrdiff_t>(z.avail_out),
                    bande.serre.end());
  bande.adler = adler32(1L, bande.brut.data(), static_cast<uInt>(bande.brut.size()));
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
    const int paires = width / 2;
    for (int o = 0; o < paires; ++o)
      out[o] = static_cast<uint8_t>((indices[2 * o] & 15) << 4 | (indices[2 * o + 1] & 15));
    if ((width & 1) != 0) out[paires] = static_cast<uint8_t>((indices[width - 1] & 15) << 4);
    return;
  }
  const int par_octet = 8 / depth;
  const auto masque = static_cast<uint8_t>((1 << depth) - 1);
  const int octets = (width + par_octet - 1) / par_octet;
  for (int o = 0; o < octets; ++o) {
    uint8_t v = 0;
    for (int k = 0; k < par_octet; ++k) {
      const int x = o * par_octet + k;
      const uint8_t p = x < width ? static_cast<uint8_t>(indices[x] & masque) : 0;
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
  return static_cast<int>(std::max<std::size_t>(1, kOctetsParBande / row_bytes(width, depth)));
}

bool write_png_bands(int width, int height, const uint32_t* palette, int colours,
                     const PngBandRows& rows, unsigned threads, const PngSink& out) {
  const int depth = png_bit_depth(colours);
  const std::size_t ligne = row_bytes(width, depth);
  const int par_bande = png_band_rows(width, depth);
  const int nombre = (height + par_bande - 1) / par_bande;
#ifdef __EMSCRIPTEN__
  threads = 1;
#else
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
#endif
  threads = std::min(threads, static_cast<unsigned>(nombre));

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
  static const uint8_t entete[2] = {0x78, 0x01};
  if (!chunk(out, "IDAT", entete, sizeof entete)) return false;
  uLong adler = adler32(0L, nullptr, 0);
  bool ok = true;
  const auto emet = [&](Bande& b) {
    adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.brut.size()));
    ok = ok && chunk(out, "IDAT", b.serre.data(), b.serre.size());
  };
  std::vector<uint8_t> rangee(static_cast<std::size_t>(width));
  const auto remplit = [&](Bande& b, int i) {
    const int y0 = i * par_bande, y1 = std::min(height, y0 + par_bande);
    b.brut.assign(static_cast<std::size_t>(y1 - y0) * ligne, 0);
    for (int y = y0; y < y1; ++y) {
      rows(y, rangee.data());
      pack_row(rangee.data(), width, depth, &b.brut[static_cast<std::size_t>(y - y0) * ligne + 1]);
    }
  };

  if (threads <= 1) {
    Bande b;
    Flux flux;
    for (int i = 0; i < nombre && ok; ++i) {
      remplit(b, i);
      deflate_band(flux, b, i == nombre - 1);
      emet(b);
    }
  } else {
    // The calling thread fills the bands in order and writes those done, a few more than
    // the threads in flight, each band in the place of the one `limite` before it, which is
    // written by then; the others deflate them.
    const auto limite = static_cast<int>(threads) + 2;
    std::vector<Bande> places(static_cast<std::size_t>(limite));
    const auto place = [&](int i) -> Bande& {
      return places[static_cast<std::size_t>(i % limite)];
    };
    std::mutex verrou;
    std::condition_variable signal;
    int remplies = 0, prise = 0, emises = 0;
    bool arret = false;
    std::exception_ptr erreur;
    const auto travaille = [&] {
      std::unique_ptr<Flux> flux;
      for (;;) {
        int i = 0;
        {
          std::unique_lock<std::mutex> garde(verrou);
          signal.wait(garde, [&] { return arret || prise < remplies; });
          if (arret) return;
          i = prise++;
        }
        try {
          if (!flux) flux = std::make_unique<Flux>();
          deflate_band(*flux, place(i), i == nombre - 1);
        } catch (...) {
          const std::lock_guard<std::mutex> garde(verrou);
          if (!erreur) erreur = std::current_exception();
          arret = true;
          signal.notify_all();
          return;
        }
        const std::lock_guard<std::mutex> garde(verrou);
        place(i).faite = true;
        signal.notify_all();
      }
    };
    // Declared after the threads, the stop is given before they are joined, however the
    // writing ends.
    std::vector<std::jthread> ouvriers;
    struct Arret {
      std::mutex& verrou;
      std::condition_variable& signal;
      bool& arret;
      ~Arret() {
        verrou.lock();
        arret = true;
        verrou.unlock();
        signal.notify_all();
      }
    } fin{verrou, signal, arret};
    for (unsigned t = 0; t < threads; ++t) ouvriers.emplace_back(travaille);
    // Writes the bands done at the front, waiting until at least `jusque` are written.
    const auto vide = [&](int jusque) {
      for (;;) {
        {
          std::unique_lock<std::mutex> garde(verrou);
          signal.wait(garde, [&] { return arret || emises >= jusque || place(emises).faite; });
          if (erreur) std::rethrow_exception(erreur);
          if (emises >= jusque || arret) return;
        }
        emet(place(emises));
        ++emises;
        if (!ok) return;
      }
    };
    for (int i = 0; i < nombre && ok; ++i) {
      if (i - emises >= limite) vide(i - limite + 1);
      if (!ok) break;
      // Its place is free: the band before it there is written, and no thread takes this
      // one before it is counted filled.
      remplit(place(i), i);
      {
        const std::lock_guard<std::mutex> garde(verrou);
        place(i).faite = false;
        remplies = i + 1;
      }
      signal.notify_all();
    }
    if (ok) vide(nombre);
  }
  if (!ok) return false;
  std::vector<uint8_t> fin;
  put32(fin, static_cast<uint32_t>(adler));
  return chunk(out, "IDAT", fin.data(), fin.size()) && chunk(out, "IEND", nullptr, 0);
}

}  // namespace platform
