# The input check of the content build on a copy of a small data folder: intact it passes, a changed
# or a missing input stops it with a message naming the input.
#   cmake -DFIXTURE=<data folder> -DCHECK=<checkcontentinputs.cmake> -DWORK=<scratch dir> -P ...
function(run_check expect_pass expect_text what)
    execute_process(COMMAND ${CMAKE_COMMAND} -DDATA=${WORK} -P ${CHECK}
        RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE stdout)
    if(expect_pass AND NOT result EQUAL 0)
        message(FATAL_ERROR "${what}: the check failed: ${output}")
    endif()
    if(NOT expect_pass AND result EQUAL 0)
        message(FATAL_ERROR "${what}: the check passed")
    endif()
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(NOT expect_text STREQUAL "" AND NOT output MATCHES "${expect_text}")
        message(FATAL_ERROR "${what}: expected \"${expect_text}\" in: ${output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
run_check(TRUE "" "intact inputs")

file(APPEND ${WORK}/sentences/pairs.txt "Extra.\t多余。\tcredit\n")
run_check(FALSE "pairs.txt is damaged" "a changed input")

file(REMOVE ${WORK}/sentences/pairs.txt)
run_check(FALSE "pairs.txt is missing" "a missing input")

file(REMOVE ${WORK}/content-inputs.sha256)
run_check(FALSE "content-inputs.sha256 is missing" "a missing list of sums")
file(REMOVE_RECURSE ${WORK})
