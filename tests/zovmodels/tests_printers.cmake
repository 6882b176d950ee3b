# Printers, printer manager, print queue, archive and printer interface. The
# printer core under them talks to the printer emulator, which the core's
# library links into every test program in place of libusb.
set(_zov_printer_tests
  tst_zovprinter
  tst_printsizetables
  tst_printqueue
  tst_zovmanager
  tst_zovinterface
  tst_printflow
)
foreach(t ${_zov_printer_tests})
  zov_models_add_test(${t} ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp ${CMAKE_CURRENT_LIST_DIR}/PrinterTestSupport.h
                      LIBS zov_app)
endforeach()
