// The program's own files (INIT.TXT, the gallery), kept as the backend keeps files: safely
// replaced on the disk, or in the web page's storage.
#pragma once
#include <string>

namespace platform {

// Keeps `bytes` as the file `path`. False when the bytes are not kept.
bool keep_file(const std::string& path, const std::string& bytes);

// Brings the file `path` kept by keep_file up to date with what another copy of the program
// kept of it meanwhile, where the backend keeps files beyond the disk (the page's storage).
void refresh_kept_file(const std::string& path);
// Another copy of the program runs on the same files (another tab of the page).
bool another_copy_running();

}  // namespace platform
