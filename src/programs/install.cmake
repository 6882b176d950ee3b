# Installation: one self-contained folder, /opt/zovlumo, holding the program,
# its two image libraries (found through the RUNPATH $ORIGIN) and every file
# it reads beside itself, as the build tree holds them in build/bin; around
# it what the desktop needs: /usr/bin/zovlumo (a link to the program), the
# launcher, its icons, the printers' udev rule, the manual page, and the
# copyright file and changelog in /usr/share/doc/zovlumo. The destinations are
# relative to the install prefix, "/" by default, so
#     cmake --install build [--prefix /]      installs like the package,
#     DESTDIR=/tmp/root cmake --install build stages it,
# and the Debian package (package.cmake) takes exactly this component.
# Nothing is built again for it: the rules take what the build made.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "/" CACHE PATH "Install prefix: the package's layout lies below it" FORCE)
endif()
set(ZOVLUMO_INSTALL_DIR opt/zovlumo)
set(_staged ${CMAKE_BINARY_DIR}/bin)
set(_component COMPONENT station)

install(TARGETS zovlumo RUNTIME DESTINATION ${ZOVLUMO_INSTALL_DIR} ${_component})
install(TARGETS velkfx tarnfx LIBRARY DESTINATION ${ZOVLUMO_INSTALL_DIR} ${_component})
install(FILES ${_staged}/languages.txt ${_staged}/regions.txt package/installed.txt
        DESTINATION ${ZOVLUMO_INSTALL_DIR} ${_component})
install(DIRECTORY ${_staged}/icc_root ${_staged}/icc_packages
        DESTINATION ${ZOVLUMO_INSTALL_DIR} ${_component})
install(DIRECTORY ${_staged}/translations DESTINATION ${ZOVLUMO_INSTALL_DIR} ${_component}
        FILES_MATCHING PATTERN "lmapp_*.qm")

# The command on the PATH: an absolute link, as Debian's policy wants one
# between top-level folders, made when installing, so that it names the
# program where this installation puts it: below the prefix given then
# (cmake --install --prefix ...), never below DESTDIR, which only stages the
# tree (the package is staged so: CPACK_SET_DESTDIR in package.cmake).
set(_link_code [==[
  string(REGEX REPLACE "/+$" "" _zov_prefix "${CMAKE_INSTALL_PREFIX}")
  set(_zov_target "${_zov_prefix}/@DIR@/zovlumo")
  set(_zov_link "$ENV{DESTDIR}${_zov_prefix}/usr/bin/zovlumo")
  message(STATUS "Installing: ${_zov_link} -> ${_zov_target}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${_zov_prefix}/usr/bin")
  file(REMOVE "${_zov_link}")
  file(CREATE_LINK "${_zov_target}" "${_zov_link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_zov_link}")
]==])
string(REPLACE "@DIR@" "${ZOVLUMO_INSTALL_DIR}" _link_code "${_link_code}")
install(CODE "${_link_code}" ${_component})

# The launcher and the logo's mark in the icon theme's sizes.
install(FILES package/zovlumo.desktop DESTINATION usr/share/applications ${_component})
foreach(_size 16 22 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${_size}.png
          DESTINATION usr/share/icons/hicolor/${_size}x${_size}/apps RENAME zovlumo.png ${_component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zovlumo.svg
        DESTINATION usr/share/icons/hicolor/scalable/apps ${_component})

# USB access for the desktop's user to the printers the core accepts.
set(ZOVLUMO_UDEV_RULE ${CMAKE_CURRENT_BINARY_DIR}/70-zovlumo.rules)
set(ZOVLUMO_UDEV_RULE ${ZOVLUMO_UDEV_RULE} PARENT_SCOPE)  # for its test
add_custom_command(OUTPUT ${ZOVLUMO_UDEV_RULE}
  COMMAND ${CMAKE_COMMAND} -DCORE_SOURCE=${PROJECT_SOURCE_DIR}/src/core/zov_core.c -DOUTPUT=${ZOVLUMO_UDEV_RULE}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/package/make_udev_rule.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/src/core/zov_core.c ${CMAKE_CURRENT_SOURCE_DIR}/package/make_udev_rule.cmake
  COMMENT "udev rule of the printers"
  VERBATIM)
add_custom_target(zov_udev_rule ALL DEPENDS ${ZOVLUMO_UDEV_RULE})
install(FILES ${ZOVLUMO_UDEV_RULE} DESTINATION usr/lib/udev/rules.d ${_component})

# The package's documents, as Debian places them: the copyright file (the
# station's terms and those of the free colour profiles it ships), the
# changelog of this native package and the manual page, compressed as Debian
# wants them (gzip -9n: no name or time stamp, so the same text gives the
# same bytes), and the override of the lintian tag that /opt is used at all.
set(ZOVLUMO_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/package/changelog)
set(_doc ${CMAKE_CURRENT_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${_doc}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/package/changelog ${_doc}/changelog
  COMMAND gzip -9nf ${_doc}/changelog
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/package/changelog
  COMMENT "changelog.gz of the package"
  VERBATIM)
# The manual page names the package's version of this build and is dated
# with its commit's date (version.cmake writes both at every build, touching
# a file only when it changed), so one commit gives one page.
add_custom_command(OUTPUT ${_doc}/zovlumo.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/package/zovlumo.1.in
          -DVERSION_FILE=${ZOVLUMO_PACKAGE_VERSION_FILE} -DDATE_FILE=${ZOVLUMO_PACKAGE_DATE_FILE}
          -DPROJECT_VERSION=${PROJECT_VERSION}
          -DOUTPUT=${_doc}/zovlumo.1 -P ${CMAKE_CURRENT_SOURCE_DIR}/package/make_manpage.cmake
  COMMAND gzip -9nf ${_doc}/zovlumo.1
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/package/zovlumo.1.in ${CMAKE_CURRENT_SOURCE_DIR}/package/make_manpage.cmake
          ${ZOVLUMO_PACKAGE_VERSION_FILE} ${ZOVLUMO_PACKAGE_DATE_FILE} zov_package_version
  COMMENT "zovlumo.1.gz of the package"
  VERBATIM)
add_custom_target(zov_package_doc ALL DEPENDS ${_doc}/changelog.gz ${_doc}/zovlumo.1.gz)
install(FILES package/copyright ${_doc}/changelog.gz DESTINATION usr/share/doc/zovlumo ${_component})
install(FILES ${_doc}/zovlumo.1.gz DESTINATION usr/share/man/man1 ${_component})
install(FILES package/lintian-overrides DESTINATION usr/share/lintian/overrides RENAME zovlumo ${_component})
# The changelog's newest entry is the version being built.
file(STRINGS ${ZOVLUMO_CHANGELOG} _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^zovlumo \\(${PROJECT_VERSION}\\) ")
  message(WARNING "${ZOVLUMO_CHANGELOG} begins with \"${_changelog_top}\", "
                  "not with an entry for ${PROJECT_VERSION}: add one for this release")
endif()

# What a package needs made before it is packed (tools/bootstrap.sh package).
add_custom_target(zov_package_parts DEPENDS zovlumo velkfx tarnfx zov_translations zov_udev_rule zov_package_doc
  zov_package_version)
