# The styled-control base: style lookup, copying, parts and triggers.
target_sources(plat_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TStyledControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTextControl.cpp
)
