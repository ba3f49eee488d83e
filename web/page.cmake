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

foreach(file index.html page.js page.css)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${PORTRAIT_SITE}/${file} COPYONLY)
endforeach()

set_target_properties(portrait_exe PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PORTRAIT_SITE})
target_link_options(portrait_exe PRIVATE
  "SHELL:-sASYNCIFY"
  "SHELL:-sASYNCIFY_IMPORTS=[js_wait]"
  "SHELL:-sASYNCIFY_STACK_SIZE=65536"
  "SHELL:-sALLOW_MEMORY_GROWTH=1"
  "SHELL:-sENVIRONMENT=web"
  "SHELL:-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_portrait_key,_portrait_pointer,_portrait_close,_portrait_break]"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,ENV]"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
