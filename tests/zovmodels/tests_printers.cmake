# Printers, printer manager, print queue, archive and printer interface. The
# printer core under them talks to the printer emulator, which the core's
# library links into every test program in place of libusb.
set(_zov_printer_tests
  tst_zovprinter
  tst_printsizetables
  tst_zovmanager
  tst_zovinterface
  tst_printflow
)
foreach(t ${_zov_printer_tests})
  zov_models_add_test(${t} ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp ${CMAKE_CURRENT_LIST_DIR}/PrinterTestSupport.h
                      LIBS zov_app)
endforeach()

# The print queue's program in three parts (alone: about 105 s, 90 s and
# 125 s; under load three to four times that).
zov_models_add_test(tst_printqueue ${CMAKE_CURRENT_LIST_DIR}/tst_printqueue.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/PrinterTestSupport.h LIBS zov_app PARTS
  "queue:imageLifetime,runsGetValues,pausesStopSending,streamDoesNotHoldPrintingBack,ticksWithoutRequests,runsFollowPrinterReadiness,replacedJob,oneRunAtATime,pendingCounts,eventsOncePerJob,uncomposableJobLeavesTheQueue,aWriteThatFailedAfterItsRenameIsNotCountedTwice,aPrintedFileSetAsideSaysWhatWasDone,aPrintedFileSetAsideIsMarkedBeforeItMoves,aStartSettlesTheMarkItFinds,printedFilesOfOneNameSetAsideKeepEachTheirMark,aMarkThatFailsOnceBeforeTheStartLeavesNoPageHalfSent,aStartWhoseTransferFailsPrintsOnce,aStartThatFailsWhileAnEarlierPageStillPrintsIsNotLost,aHeldPageIsFinishedByItsStart,aHeldPageGivenUpWaitsForItsPlanesToGo,lostStartsAreSentAloneAgain,aPrintOfItsOwnWhileBlockedForAPageStillPrintsThePageOnce,aPageFoundAtAStartIsFinishedWhereItsPlanesWait,extensionOfName,archivePath"
  "batch:aStartLostInTheMiddleOfABatchPrintsEveryPage"
  "faults:aPageWaitsForItsPrinterAndItsCounterDecides,aStartShownLateIsNotSentTwice,aPrintOfThePrintersOwnIsNotTakenForThePage,aBlockedPrinterIsReleasedOnlyByReadingsInARow,aBlockedPrinterTakesNoOneElsesJobs,aPageWhosePlanesWereDroppedPrintsOnce,aWriteOffCutShortByAStopIsNotLeftToTheOperator,aPageWrittenOffWhileItsPrinterIsAwayBlocksIt,aUnitWhoseBuffersDifferFromItsModelPrints,afterAFaultAndASwitchEveryPhotoPrintsOnce")
set_tests_properties(tst_printqueue_queue tst_printqueue_batch tst_printqueue_faults PROPERTIES TIMEOUT 1800)
