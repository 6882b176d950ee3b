# The colour corrections tab, its coloured sliders and the preview of the
# sample picture (compiled in with the tab).
qt_add_resources(_zov_colors_resources ${CMAKE_CURRENT_LIST_DIR}/colors/colors.qrc OPTIONS ${CMAKE_AUTORCC_OPTIONS})
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColoredSlider.h
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColoredSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColorPreviewRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColorPreviewRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColorSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/colors/ColorSettingTab.cpp
  ${_zov_colors_resources}
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/colors)
