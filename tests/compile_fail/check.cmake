# Compile-fail check of the output dialect: SRC must compile as it stands
# and must be rejected with QX5_BAD defined. Run with
#   cmake -DCXX=<compiler> -DSRC=<snippet> -DINC=<source dir> -P check.cmake
set(cmd ${CXX} -std=c++20 -fsyntax-only -x c++ -I${INC} -I${INC}/engn/sqt ${SRC})
execute_process(COMMAND ${cmd} RESULT_VARIABLE good_rc OUTPUT_VARIABLE good_out ERROR_VARIABLE good_err)
if(NOT good_rc EQUAL 0)
  message(FATAL_ERROR "${SRC}: the control form does not compile:\n${good_err}")
endif()
file(READ ${SRC} text)
if(NOT text MATCHES "QX5_BAD")
  message(STATUS "${SRC}: control snippet compiles")
  return()
endif()
execute_process(COMMAND ${cmd} -DQX5_BAD RESULT_VARIABLE bad_rc OUTPUT_VARIABLE bad_out ERROR_VARIABLE bad_err)
if(bad_rc EQUAL 0)
  message(FATAL_ERROR "${SRC}: the bad form compiled, but the format check must reject it")
endif()
message(STATUS "${SRC}: rejected as it must be")
