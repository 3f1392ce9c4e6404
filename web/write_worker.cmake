# Writes the web app's service worker from its template, at build time once
# the folder's files are made: each file with its SHA-256, and the digest of
# that list, which names the worker's cache.
#   cmake -DTEMPLATE=service-worker.js -DFOLDER=dir -DVERSION=x.y.z -DFILES="a;b" -P write_worker.cmake
set(list "")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 ${FOLDER}/${file} digest)
  string(APPEND list "${file} ${digest}\n")
  list(APPEND entries "    '${file}': '${digest}',")
endforeach()
list(JOIN entries "\n" TESSALY_APP_FILES)
string(SHA256 TESSALY_APP_DIGEST "${list}")
set(TESSALY_VERSION ${VERSION})
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
