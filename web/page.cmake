# The page: the program compiled to WebAssembly, beside the page's own files, in site/.
set(PORTRAIT_SITE ${CMAKE_BINARY_DIR}/site)
set(PORTRAIT_CONSOLE_FONTS /usr/share/consolefonts CACHE PATH "console-data's font folder")

# The four console-data fonts, gunzipped: the page reads them raw.
set(font_files)
foreach(font cp865-8x8 cp850-8x8 cp865-8x16 cp850-8x16)
  set(out ${CMAKE_BINARY_DIR}/fonts/${font}.psf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND sh -c "gzip -dc '${PORTRAIT_CONSOLE_FONTS}/${font}.psf.gz' > '${out}'"
    DEPENDS ${PORTRAIT_CONSOLE_FONTS}/${font}.psf.gz
    VERBATIM)
  list(APPEND font_files ${out})
endforeach()
add_custom_target(page_fonts DEPENDS ${font_files})
add_dependencies(portrait_exe page_fonts)

include(${CMAKE_SOURCE_DIR}/web/page_files.cmake)
foreach(file ${PORTRAIT_PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${PORTRAIT_SITE}/${file} COPYONLY)
endforeach()

# The GIF encoder of the recordings, from npm (web/package-lock.json, installed by
# scripts/deps.sh --web), bundled for the page as window.gifenc with its licence.
set(gifenc_dir ${CMAKE_SOURCE_DIR}/web/node_modules/gifenc)
if(NOT EXISTS ${gifenc_dir}/dist/gifenc.js)
  message(FATAL_ERROR "The page needs the npm package gifenc: run scripts/deps.sh --web")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${gifenc_dir}/dist/gifenc.js ${gifenc_dir}/LICENSE.md)
file(READ ${gifenc_dir}/dist/gifenc.js gifenc_source)
string(REGEX REPLACE "//# sourceMappingURL=[^\n]*" "" gifenc_source "${gifenc_source}")
file(READ ${gifenc_dir}/LICENSE.md gifenc_licence)
string(REPLACE "*/" "* /" gifenc_licence "${gifenc_licence}")
file(CONFIGURE OUTPUT ${PORTRAIT_SITE}/gifenc.js @ONLY CONTENT
  "/* gifenc, from npm.\n@gifenc_licence@*/\n(function () {\nvar exports = {};\n@gifenc_source@\nwindow.gifenc = exports;\n})();\n")

# The service worker, named after a hash of every file of the site, after each build.
add_custom_target(page_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${PORTRAIT_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js.in
    -P ${CMAKE_SOURCE_DIR}/web/service_worker.cmake
  VERBATIM)
add_dependencies(page_worker portrait_exe)

set_target_properties(portrait_exe PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PORTRAIT_SITE})
target_link_options(portrait_exe PRIVATE
  "SHELL:-sASYNCIFY"
  "SHELL:-sASYNCIFY_IMPORTS=[js_wait]"
  "SHELL:-sASYNCIFY_STACK_SIZE=65536"
  "SHELL:-sALLOW_MEMORY_GROWTH=1"
  "SHELL:-sENVIRONMENT=web"
  "SHELL:-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_portrait_key,_portrait_pointer,_portrait_close,_portrait_break,_portrait_request,_portrait_check_file,_portrait_legend,_portrait_tap,_portrait_paste]"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,ENV,UTF8ToString]"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
