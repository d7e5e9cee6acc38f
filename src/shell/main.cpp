#include <malloc.h>

#include "shell/run.h"

int main(int argc, char** argv) {
    // Buffers of a mebibyte or more come from and go back to the system each time. Left to
    // itself, the allocator raises this bound to the largest buffer freed so far, and a backup
    // crossing the page's channel in parts of a mebibyte then leaves hundreds of mebibytes of
    // freed parts resident in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    return zanto::shell::run(argc, argv);
}
