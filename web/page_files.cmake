# The page's own files: the page, its modules (page.js imports the others), its style, its
# manifest and icons. Read by page.cmake, which copies them into the site, and by
# service_worker.cmake, which keeps them.
set(PORTRAIT_PAGE_FILES index.html page.js core.js language.js storage.js uploads.js keys.js
  pointer.js recorder.js links.js panel.js legend.js page.css manifest.webmanifest icon-192.png
  icon-512.png)
