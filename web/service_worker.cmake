# Writes site/sw.js from web/sw.js.in with a hash of every file it keeps, only when it
# changes.  cmake -DSITE=... -DTEMPLATE=... -P service_worker.cmake
set(files index.html page.js page.css gifenc.js manifest.webmanifest icon-192.png icon-512.png
  portrait.js portrait.wasm portrait.data)
set(all "")
set(listed "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND all "${file} ${hash}\n")
  string(APPEND listed "'${file}', ")
endforeach()
string(SHA256 PORTRAIT_SITE_HASH "${all}")
string(SUBSTRING ${PORTRAIT_SITE_HASH} 0 16 PORTRAIT_SITE_HASH)
string(REGEX REPLACE ", $" "" PORTRAIT_SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
