# Zips into ARCHIVE the files under FOLDER that the MANIFESTS list. Runs in the root of the built content.
set(entries "")
foreach(manifest IN LISTS MANIFESTS)
  file(STRINGS "${manifest}" listed REGEX "^${FOLDER}/")
  list(APPEND entries ${listed})
endforeach()
cmake_path(GET ARCHIVE PARENT_PATH directory)
file(MAKE_DIRECTORY "${directory}")
file(ARCHIVE_CREATE OUTPUT "${ARCHIVE}" PATHS ${entries} FORMAT zip)
