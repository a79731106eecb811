# The notation reader and the decoder of stored path payloads.
target_sources(plat_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Arena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HexDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineScanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringLiteral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeBuilderBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueLexer.cpp
)
