# Printers, the printer manager, print jobs and rules, the print queue, the
# archive of printed images and the printer interface (which lives with the
# printer core in src/core but is built here, on top of the core).
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrinterRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrinter.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovMediaSizePrintRule.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovMediaSizePrintRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintJobData.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintJob.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintJob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintRun.h
  ${CMAKE_CURRENT_LIST_DIR}/IZovManager.h
  ${CMAKE_CURRENT_LIST_DIR}/IZovManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovManager.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovManagerFake.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovManagerFake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovImageArchiver.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovImageArchiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovPrintQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.h
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/QtUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZovInterface.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovInterface.cpp
)

# The printer core. Only its header-level use of libusb is linked here: the
# program links libusb-1.0, the tests link the printer emulator in its place.
# zov_models is defined after this file is read, hence the deferred call.
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
  CALL target_link_libraries zov_models PUBLIC zov_core)
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
  CALL target_include_directories zov_models PUBLIC ${CMAKE_SOURCE_DIR}/src/core)
