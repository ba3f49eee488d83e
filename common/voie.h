// Which way the heavy screens are computed: the literal routines, kept as the reference, or
// the fast paths, which give the same pixels, texts and log lines. Users get the fast paths;
// PORTRAIT_LITTERAL=1 in the environment chooses the literal ones.
#pragma once

bool VoieLitterale();
// For the tests and the benchmarks, which run both ways in one process.
void ChoisitVoieLitterale(bool litterale);
