# Writes site/sw.js from web/sw.js.in with the hash of every file it keeps and of all of them,
# only when it changes.  cmake -DSITE=... -DTEMPLATE=... -P service_worker.cmake
set(files index.html page.js page.css gifenc.js manifest.webmanifest icon-192.png icon-512.png
  portrait.js portrait.wasm portrait.data)
set(all "")
set(listed "")
set(hashes "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND all "${file} ${hash}\n")
  string(APPEND listed "'${file}', ")
  string(APPEND hashes "'${file}': '${hash}', ")
endforeach()
string(SHA256 PORTRAIT_SITE_HASH "${all}")
string(SUBSTRING ${PORTRAIT_SITE_HASH} 0 16 PORTRAIT_SITE_HASH)
string(REGEX REPLACE ", $" "" PORTRAIT_SITE_FILES "${listed}")
string(REGEX REPLACE ", $" "" PORTRAIT_SITE_HASHES "${hashes}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
