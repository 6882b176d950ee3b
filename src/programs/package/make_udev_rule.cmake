# Writes the udev rule that opens the printers to the desktop's user, from
# the printer core's own table of the devices it accepts (s_devices in
# src/core/zov_core.c), so the two cannot disagree.
#   cmake -DCORE_SOURCE=<zov_core.c> -DOUTPUT=<rule file> -P make_udev_rule.cmake
file(READ "${CORE_SOURCE}" _core)
string(REGEX MATCH "s_devices\\[\\] = {[^;]*};" _table "${_core}")
string(REGEX MATCHALL "{0x[0-9A-Fa-f]+, 0x[0-9A-Fa-f]+, \"[^\"]+\"}" _rows "${_table}")
if(NOT _rows)
  message(FATAL_ERROR "No device rows found in the table s_devices of ${CORE_SOURCE}")
endif()
set(_text "# ZOV Lumo print station: the printers the station drives, opened to the
# user of the local desktop session (TAG+=\"uaccess\": an access list entry
# for the logged-in user, dropped when the session ends). No world-writable
# node, no group to join. The file name sorts before 73-seat-late.rules,
# which applies the tag. Made from the printer core's device table.
")
foreach(_row IN LISTS _rows)
  string(REGEX MATCH "{0x([0-9A-Fa-f]+), 0x([0-9A-Fa-f]+), \"([^\"]+)\"}" _ "${_row}")
  string(TOLOWER "${CMAKE_MATCH_1}" _vendor)
  string(TOLOWER "${CMAKE_MATCH_2}" _product)
  set(_model "${CMAKE_MATCH_3}")
  string(APPEND _text "# ${_model}
SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"${_vendor}\", ATTR{idProduct}==\"${_product}\", TAG+=\"uaccess\"
")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${_text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
