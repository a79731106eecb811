target_sources(plat_runtime PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FloatToStr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatSettings.cpp
)
