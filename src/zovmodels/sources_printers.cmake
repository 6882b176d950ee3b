# Printers, the printer manager, print jobs and rules, the print queue, the
# archive of printed images and the printer interface (C++ over the printer
# core in src/core).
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

