# A test that cannot run fails with one line: cmake -DWHY="..." -P fail.cmake
message(FATAL_ERROR "${WHY}")
