# A game makes and frees small objects all the time (pieces' moves, delayed
# calls): mimalloc serves them in fewer instructions and cache misses than the
# C library's heap, and keeps pace with it when every core plays. The
# sanitizers (and the fuzzers') bring their own allocator.
if(ORCHARD_MIMALLOC AND NOT ORCHARD_SANITIZE AND NOT ORCHARD_FUZZ)
  find_package(mimalloc 2.0 REQUIRED)
endif()

function(orchard_use_allocator target)
  if(TARGET mimalloc)
    target_link_libraries(${target} PRIVATE mimalloc)
    target_compile_definitions(${target} PRIVATE ORCHARD_MIMALLOC)
  endif()
endfunction()
