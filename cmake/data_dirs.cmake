# The published data the tests read but the project does not ship: each is a
# folder found through a cache path, by default the folder of that name under
# ../shared/data beside the project. Tests that read one skip with a message
# where it is absent.

# looprange_data_dir(VAR SUBFOLDER PROBE DOC): the cache path VAR, by default
# ../shared/data/SUBFOLDER where it holds the file PROBE. A tree configured
# before the data was there keeps an empty value in its cache, and would skip
# the tests that read it for good: an empty value is derived again at each
# configure.
function(looprange_data_dir var subfolder probe doc)
  set(default_dir "")
  set(candidate ${PROJECT_SOURCE_DIR}/../shared/data/${subfolder})
  if(EXISTS ${candidate}/${probe})
    get_filename_component(default_dir ${candidate} ABSOLUTE)
  endif()
  set(${var} "${default_dir}" CACHE PATH "${doc}")
  if(NOT ${var} AND default_dir)
    set_property(CACHE ${var} PROPERTY VALUE "${default_dir}")
  endif()
endfunction()
