cmake_minimum_required(VERSION 3.25)

# cmake -DLIBRARY=name -DSOURCE_ROOT=dir -DSOURCES_FILE=f -DHEADERS_FILE=f [-DLISTED_FILE=f] -DSTAMP=f
#       -P CheckLayers.cmake
#
# Fails, naming every offending line, when a file of SOURCES_FILE includes a project header (one under a
# folder of SOURCE_ROOT) that HEADERS_FILE does not list. The files hold paths relative to SOURCE_ROOT, one
# a line. A header named without a folder ("Travel.h") is the including file's neighbour. Includes of other
# libraries (<QWidget>, "gtest/gtest.h") are not the check's business. Each offending line says why: the
# header does not exist, no library lists it (LISTED_FILE: every header some library lists; a new file
# left out of its folder's CMakeLists.txt), or it belongs to a library this one does not link. On success,
# touches STAMP.

foreach(_var LIBRARY SOURCE_ROOT SOURCES_FILE HEADERS_FILE)
    if(NOT DEFINED ${_var})
        message(FATAL_ERROR "CheckLayers.cmake: ${_var} is not set")
    endif()
endforeach()

file(STRINGS ${SOURCES_FILE} _sources)
file(STRINGS ${HEADERS_FILE} _allowed)
set(_listed "")
if(DEFINED LISTED_FILE)
    file(STRINGS ${LISTED_FILE} _listed)
endif()

set(_problems "")
foreach(_src IN LISTS _sources)
    file(STRINGS ${SOURCE_ROOT}/${_src} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    cmake_path(GET _src PARENT_PATH _folder)
    foreach(_line IN LISTS _lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" _header "${_line}")
        if(_header MATCHES "/")
            string(REGEX REPLACE "/.*$" "" _top "${_header}")
            if(NOT IS_DIRECTORY ${SOURCE_ROOT}/${_top})
                continue() # another library's header
            endif()
        elseif(_folder)
            set(_header ${_folder}/${_header})
        endif()
        if(_header IN_LIST _allowed)
            continue()
        endif()
        if(NOT EXISTS ${SOURCE_ROOT}/${_header})
            string(APPEND _problems "\n  ${_src}: includes ${_header}, which does not exist")
        elseif(DEFINED LISTED_FILE AND NOT _header IN_LIST _listed)
            cmake_path(GET _header PARENT_PATH _home)
            string(APPEND _problems "\n  ${_src}: includes ${_header}, which no library lists: add it to the "
                                    "files of src/${_home}/CMakeLists.txt")
        else()
            set(_unlinked TRUE)
            string(APPEND _problems "\n  ${_src}: includes ${_header}, a header of a library ${LIBRARY} does "
                                    "not link")
        endif()
    endforeach()
endforeach()

if(_problems)
    set(_why "")
    if(_unlinked)
        set(_why "\nA window links the kit, never the shell nor another feature's windows; see src/CMakeLists.txt.")
    endif()
    message(FATAL_ERROR "${LIBRARY} includes headers that are neither its own nor those of a library it "
                        "links:${_problems}${_why}")
endif()
if(DEFINED STAMP)
    file(TOUCH ${STAMP})
endif()
