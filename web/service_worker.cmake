# Writes site/sw.js from web/sw.js.in with a hash of every file it keeps, only when it
# changes.  cmake -DSITE=... -DTEMPLATE=... -DPAGE_FILES=a;b;... -P service_worker.cmake
set(files ${PAGE_FILES} gifenc.js portrait.js portrait.wasm portrait.data)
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
