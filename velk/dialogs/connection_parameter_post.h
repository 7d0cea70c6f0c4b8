// One saved TCP/IP connection: the BSC address, port and MO index and the adjunct processor's user
// name, address and port, kept as one small scrambled XML file. No password and no name is stored
// (the name is the file's). The IP connect dialog keeps its most recently used connection this way.
#pragma once

#include "rvelk_ip/rvelk_ip.h"

#include <string>

class ConnectionParameterPost
{
public:
    // Reads a file into the record; false (the record as it was) when the file cannot be read, is too
    // short, does not parse or lacks an element. A post already loaded is not read again.
    bool Load(const std::string& path);
    // Writes the record to `path`, replacing a file there; false when nothing could be written.
    bool Save(const std::string& path);

    RVELKIP_Connection& Record() { return m_record; }
    const RVELKIP_Connection& Record() const { return m_record; }
    bool IsLoaded() const { return m_loaded; }

    // The file's bytes for a text and back: the same operation both ways.
    static std::string Scramble(std::string bytes);

private:
    RVELKIP_Connection m_record;
    bool m_loaded = false;
    std::string m_path;
};
