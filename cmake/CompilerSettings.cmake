# Compiler settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wzero-as-null-pointer-constant)

# Qt's stricter string and keyword handling: every text is built explicitly as UTF-16,
# signals and slots are written with the macro forms.
add_compile_definitions(
    QT_NO_CAST_FROM_ASCII
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
)

# Address and undefined-behaviour sanitizers for the whole build (scripts/test-sanitizers): a report
# ends the program, so a test run with them passes only when it is clean.
option(YH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(YH_SANITIZE)
    set(YH_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${YH_SANITIZE_FLAGS})
    add_link_options(${YH_SANITIZE_FLAGS})
endif()

# libFuzzer targets under fuzz/ (scripts/fuzz), with clang only. Every library they link is built
# with the fuzzer's coverage and the address and undefined-behaviour sanitizers.
option(YH_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(YH_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "YH_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    set(YH_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(-fsanitize=fuzzer-no-link ${YH_FUZZ_SANITIZERS})
    add_link_options(${YH_FUZZ_SANITIZERS})
endif()
