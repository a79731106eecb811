# Hearing of saved files on the run loop.
target_sources(plat_runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileWatch.cpp)
