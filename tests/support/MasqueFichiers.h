#pragma once
// The process's file-creation mask, set for one test and put back after it: a test that checks
// that a file is kept from the group and the others then sees the program do it, whatever mask
// the run inherited (under 077 every file would pass).
#include <sys/stat.h>
#include <sys/types.h>

class MasqueFichiers {
public:
    explicit MasqueFichiers(mode_t masque = 022) : m_avant(::umask(masque)) {}
    ~MasqueFichiers() { ::umask(m_avant); }
    MasqueFichiers(const MasqueFichiers&) = delete;
    MasqueFichiers& operator=(const MasqueFichiers&) = delete;

private:
    mode_t m_avant;
};
