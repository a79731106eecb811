# Notices a window shows without stopping: the strip above the status bar.
target_sources(plat_controls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TNoticeStrip.cpp)
