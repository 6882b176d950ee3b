# The station's version header (ZovVersion.h) from project(... VERSION), for
# the programs and tools that name the version; the package takes the same
# PROJECT_VERSION (package.cmake).
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZovVersion.h.in ${CMAKE_BINARY_DIR}/generated/version/ZovVersion.h @ONLY)
add_library(zov_version INTERFACE)
target_include_directories(zov_version INTERFACE ${CMAKE_BINARY_DIR}/generated/version)
