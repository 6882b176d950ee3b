# The Debian package zovlumo_<package version>_<arch>.deb of the install component
# "station" (install.cmake), made by cpack from the build tree without
# building anything again:
#     cmake --build build --target zov_package_parts
#     cpack --config build/CPackConfig.cmake -B <folder>
# (tools/bootstrap.sh package does both). Its dependencies are named here,
# so that apt-get install ./zovlumo_*.deb on a fresh Debian 12 brings them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovlumo)
# The package's version is the build's (version.cmake), read when packing:
# the build writes it afresh, cpack's configuration is made only when
# configuring.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_ZOVLUMO_VERSION_FILE ${ZOVLUMO_PACKAGE_VERSION_FILE})
set(CPACK_ZOVLUMO_EPOCH_FILE ${ZOVLUMO_PACKAGE_EPOCH_FILE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/package/cpack_version.cmake)
set(CPACK_PACKAGE_VENDOR "Marrowgate | ZOV")
set(CPACK_PACKAGE_CONTACT "ZOV Lumo station <station@zov-lumo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photo print station for dye-sublimation printers")
set(CPACK_PACKAGE_DESCRIPTION
"ZOV Lumo watches folders for photos, crops, frames and colour-corrects
them, groups them into printer pages, converts them with ICC profiles and
sends them to VT, LX and PZ dye-sublimation printers on USB, then archives
what printed. Installed in /opt/zovlumo; each user's watch folders,
settings and archive are in ~/ZovLumo.")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};station;/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
# Staged with DESTDIR below the prefix "/", so what the installation makes
# from its prefix (the link /usr/bin/zovlumo) names the installed paths.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zov-lumo.example")
# The libraries the program links (Qt 6, libusb, OpenSSL's libcrypto,
# libjpeg, zlib), Qt's plugins it loads and the programs it starts:
# ImageMagick 6, zip, unzip, and xdg-open, which hands a software update to
# the desktop's package installer. libqt6gui6 holds the X11 (xcb) platform
# plugin and the JPEG, GIF and ICO readers; qt6-image-formats-plugins the
# TIFF reader of the photo import. (qt6-qpa-plugins holds only the VNC and
# touch plugins, which the station does not use.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), libqt6xml6 (>= 6.4), qt6-image-formats-plugins, libusb-1.0-0, libssl3, libjpeg62-turbo, zlib1g, imagemagick-6.q16, zip, unzip, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_SOURCE_DIR}/package/postinst ${CMAKE_CURRENT_SOURCE_DIR}/package/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What cpack takes from the packer's machine, made as Debian expects it
# (package/package_files.py): the modes of the staged files and folders
# (0755 folders, 0644 or 0755 files, whatever the umask) before packing, and
# Installed-Size from the packed files after it (cpack counts the program
# the link /usr/bin/zovlumo names on this machine).
find_program(ZOVLUMO_PYTHON3 python3 REQUIRED)
set(CPACK_ZOVLUMO_PYTHON ${ZOVLUMO_PYTHON3})
set(CPACK_ZOVLUMO_PACKAGE_FILES_TOOL ${CMAKE_CURRENT_SOURCE_DIR}/package/package_files.py)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/package/cpack_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/package/cpack_installed_size.cmake)
include(CPack)
