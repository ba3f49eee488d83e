// The fuzzers' bytes as a read-only stream, as the readers take their files.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class Flux {
 public:
  Flux(const uint8_t* data, std::size_t size) : octets_(data, data + size) {
    octets_.push_back(0);  // fmemopen needs a buffer even for no bytes
    fichier_ = fmemopen(octets_.data(), size, "rb");
  }
  ~Flux() {
    if (fichier_ != nullptr) std::fclose(fichier_);
  }
  Flux(const Flux&) = delete;
  Flux& operator=(const Flux&) = delete;
  std::FILE* fichier() const { return fichier_; }

 private:
  std::vector<uint8_t> octets_;
  std::FILE* fichier_ = nullptr;
};

inline Flux FluxDe(const std::string& texte) {
  return Flux(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}
