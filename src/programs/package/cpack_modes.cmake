# Run by cpack once it staged the package's files, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS, package.cmake): the modes Debian expects,
# whatever the packer's umask (package_files.py modes).
execute_process(COMMAND "${CPACK_ZOVLUMO_PYTHON}" "${CPACK_ZOVLUMO_PACKAGE_FILES_TOOL}" modes
                        "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                RESULT_VARIABLE _result ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the modes of the package's files could not be set: ${_error}")
endif()
