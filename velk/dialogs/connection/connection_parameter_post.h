// One saved TCP/IP connection: the BSC address, port and MO index and the adjunct processor's user
// name, address and port, kept as one small scrambled XML file. No password and no name is stored
// (the name is the file's). The IP connect dialog keeps its most recently used connection this way,
// and the Favorite List holds one post per saved connection in its folder tree.
#pragma once

#include "rvelk_ip/rvelk_ip.h"

#include <cstdint>
#include <string>

class CConnectionParameterDirectory;

class ConnectionParameterPost
{
public:
    // The name less a trailing ".rcp" in any case.
    void SetName(const CString& name);
    const CString& GetName() const { return m_record.connectionName; }
    // The parent's path, the name and ".rcp"; empty without a parent.
    std::string GetPath() const;
    CConnectionParameterDirectory* GetParent() const { return m_parent; }

    // Reads a file (its own path when none is given) into the record; false (the record as it was)
    // when the file cannot be read, is too short or too large, does not parse or lacks an element. A
    // post already loaded is not read again.
    bool Load(const std::string& path = {});
    // Writes the record to `path`, replacing a file there. Without a path it is written into the
    // parent's folder under its own name, and refused when that name is taken there (by a file or a
    // folder, without regard to case) or is no plain name of an entry of that folder. The new file is
    // made only while no file has its name: of two programs saving the same name at once, one is
    // refused. False when nothing was written.
    bool Save(const std::string& path = {});
    // Removes its file; false without a parent or when the system refuses.
    bool DeleteFile();
    // The parent forgets it.
    void DetachFromParent();

    RVELKIP_Connection& Record() { return m_record; }
    const RVELKIP_Connection& Record() const { return m_record; }
    bool IsLoaded() const { return m_loaded; }
    // The file of the last successful read.
    const std::string& LoadedPath() const { return m_path; }

    // The file's bytes for a text and back: the same operation both ways.
    static std::string Scramble(std::string bytes);

private:
    friend class CConnectionParameterDirectory;

    // With `claim`, the file is made only while its name is free; otherwise a file there is replaced.
    bool Write(const std::string& path, bool claim);

    RVELKIP_Connection m_record;
    CConnectionParameterDirectory* m_parent = nullptr;
    bool m_loaded = false;
    std::string m_path;
};
