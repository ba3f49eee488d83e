/*
 * Decodes a GIF with giflib and turns its partial images into full pictures. Each image is pasted
 * onto one canvas that carries over from frame to frame, and a copy of the canvas becomes the
 * frame. The result is built aside and moved to the caller at the end, so a failed read leaves the
 * caller's object untouched.
 */
#include "tests/support/gif_reader.h"

#include <gif_lib.h>

#include <cstring>

namespace {
constexpr int kColours = 16;
}  // namespace

bool read_gif(const std::string& path, GifRead& out) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) return false;
  if (DGifSlurp(gif) != GIF_OK || gif->SWidth <= 0 || gif->SHeight <= 0) {
    DGifCloseFile(gif, &error);
    return false;
  }
  GifRead read;
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  // The loop count lies in the block after the 11-byte application identifier, hence the look at i
  // + 1. Bytes 1, 0, 0 mean endless repetition; 1, 5, 0 would be a finite count and give false.
  const auto loops_in = [](int count, const ExtensionBlock* blocks) {
    for (int i = 0; i + 1 < count; ++i)
      if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
          std::memcmp(blocks[i].Bytes, "NETSCAPE2.0", 11) == 0 && blocks[i + 1].ByteCount >= 3 &&
          blocks[i + 1].Bytes[0] == 1 && blocks[i + 1].Bytes[1] == 0 && blocks[i + 1].Bytes[2] == 0)
        return true;
    return false;
  };
  read.loops = loops_in(gif->ExtensionBlockCount, gif->ExtensionBlocks);
  std::vector<uint8_t> canvas(static_cast<std::size_t>(read.width) * read.height, 0);
  bool ok = true;
  for (int i = 0; i < gif->ImageCount && ok; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // giflib attaches the extensions that precede an image to that image, and leaves only trailing
    // ones on the file.
    read.loops = read.loops || loops_in(image.ExtensionBlockCount, image.ExtensionBlocks);
    const GifImageDesc& d = image.ImageDesc;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
    // The rectangle must fit the canvas before the row copies below write into it.
    if (map == nullptr || d.Left < 0 || d.Top < 0 || d.Width <= 0 || d.Height <= 0 ||
        d.Left + d.Width > read.width || d.Top + d.Height > read.height) {
      ok = false;
      break;
    }
    for (int y = 0; y < d.Height; ++y)
      std::memcpy(&canvas[static_cast<std::size_t>(d.Top + y) * read.width + d.Left],
                  &image.RasterBits[static_cast<std::size_t>(y) * d.Width],
                  static_cast<std::size_t>(d.Width));
    GifFrame frame;
    frame.pixels = canvas;
    frame.palette.assign(kColours, 0);
    // Colours past the sixteenth are ignored and absent ones stay 0; each is packed as 0xRRGGBB.
    for (int c = 0; c < kColours && c < map->ColorCount; ++c)
      frame.palette[static_cast<std::size_t>(c)] = (uint32_t{map->Colors[c].Red} << 16) |
                                                   (uint32_t{map->Colors[c].Green} << 8) |
                                                   map->Colors[c].Blue;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) frame.delay_cs = control.DelayTime;
    read.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  if (!ok) return false;
  out = std::move(read);
  return true;
}
