# The main window, its printer rows and dialogs, the options dialog's key
# routing and the shared widgets, offscreen, inside a real application object.
add_executable(tst_widgets_window ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_window.cpp)
set_target_properties(tst_widgets_window PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_window PRIVATE zov_widgets zov_resources Qt6::Test)
add_test(NAME tst_widgets_window COMMAND tst_widgets_window)
set_tests_properties(tst_widgets_window PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The operator's windows at their real sizes: every tab title in every
# shipped language, readable printer rows, many printers, long photo names,
# message boxes in the station's look.
add_executable(tst_widgets_fit ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_fit.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintsTestSupport.h
                               ${CMAKE_CURRENT_LIST_DIR}/ReadingTestSupport.h)
set_target_properties(tst_widgets_fit PROPERTIES AUTOMOC ON)
target_include_directories(tst_widgets_fit PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tst_widgets_fit PRIVATE zov_widgets zov_app zov_foundation zov_models zov_resources Qt6::Test velkfx)
add_dependencies(tst_widgets_fit zov_translations)
add_test(NAME tst_widgets_fit COMMAND tst_widgets_fit)
set_tests_properties(tst_widgets_fit PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# What the operator reads, in every shipped language: printer states in the
# rows and details, the file dialogs' filters and headers, the first-start
# lists opening at their boxes.
add_executable(tst_widgets_words ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_words.cpp ${CMAKE_CURRENT_LIST_DIR}/ReadingTestSupport.h)
set_target_properties(tst_widgets_words PROPERTIES AUTOMOC ON)
target_include_directories(tst_widgets_words PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tst_widgets_words PRIVATE zov_widgets zov_app zov_foundation zov_models zov_resources Qt6::Test velkfx)
add_dependencies(tst_widgets_words zov_translations)
add_test(NAME tst_widgets_words COMMAND tst_widgets_words)
set_tests_properties(tst_widgets_words PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Everything the renderer draws, checked as it is drawn: every text whole
# (or shortened with its tooltip), nothing pushed out or squeezed, windows of
# fixed size at their size; one run per shipped language.
add_executable(tst_widgets_fit_windows ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_fit_windows.cpp)
set_target_properties(tst_widgets_fit_windows PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_fit_windows PRIVATE zov_render_windows Qt6::Test)
# The station's resource files: every image they list must be in the windows
# the test draws.
file(GLOB _fit_qrc_files ${PROJECT_SOURCE_DIR}/resources/*.qrc ${PROJECT_SOURCE_DIR}/resources/*/*.qrc
     ${PROJECT_SOURCE_DIR}/src/*/*/*.qrc)
list(JOIN _fit_qrc_files "|" _fit_qrc_list)
target_compile_definitions(tst_widgets_fit_windows PRIVATE "ZOV_STATION_QRC_FILES=\"${_fit_qrc_list}\"")
add_dependencies(tst_widgets_fit_windows zov_translations)
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/languages.txt _fit_languages)
foreach(_line ${_fit_languages})
  string(REGEX MATCH "^[a-z][a-z]_[A-Z][A-Z]" _fit_language "${_line}")
  if(_fit_language)
    add_test(NAME tst_widgets_fit_windows_${_fit_language} COMMAND tst_widgets_fit_windows)
    set_tests_properties(tst_widgets_fit_windows_${_fit_language} PROPERTIES LABELS widgets
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOVLUMO_FIT_LANGUAGE=${_fit_language}")
  endif()
endforeach()
