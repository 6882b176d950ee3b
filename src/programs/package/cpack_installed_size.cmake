# Run by cpack once it made the package (CPACK_POST_BUILD_SCRIPTS,
# package.cmake): Installed-Size from the files packed, not through the link
# /usr/bin/zovlumo on this machine (package_files.py installed-size).
foreach(_package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND "${CPACK_ZOVLUMO_PYTHON}" "${CPACK_ZOVLUMO_PACKAGE_FILES_TOOL}" installed-size
                          "${_package}"
                  RESULT_VARIABLE _result ERROR_VARIABLE _error)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "the installed size of ${_package} could not be set: ${_error}")
  endif()
endforeach()
