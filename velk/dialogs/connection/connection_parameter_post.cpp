#include "velk/dialogs/connection/connection_parameter_post.h"

#include "velk/dialogs/connection/connection_parameter_directory.h"

#include "platform/core/file.h"
#include "platform/core/read_bounds.h"
#include "platform/core/safe_save.h"

#include "general/general.h"

#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace
{

// The fixed key of every saved connection: byte i of a file is byte i of its text xor key[i mod 50].
constexpr std::array<unsigned char, 50> kKey = {
    0x5a, 0x13, 0xc7, 0x2e, 0x91, 0x4b, 0xe8, 0x06, 0x7d, 0xb2, 0x39, 0xf4, 0x60, 0x1f, 0xaa, 0x85, 0x2c,
    0xd3, 0x48, 0x97, 0x0e, 0x6b, 0xf1, 0x34, 0xbc, 0x59, 0x02, 0xe6, 0x7a, 0x9d, 0x43, 0x18, 0xcf, 0x65,
    0xb8, 0x27, 0x8e, 0x51, 0xfa, 0x0c, 0x73, 0xa4, 0x3e, 0xd9, 0x16, 0x82, 0x6f, 0xc1, 0x2b, 0x94,
};

const char* Text(const pugi::xpath_node& node)
{
    return node.node().child_value();
}

} // namespace

std::string ConnectionParameterPost::Scramble(std::string bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ kKey[i % kKey.size()]);
    return bytes;
}

void ConnectionParameterPost::SetName(const CString& name)
{
    CString bare = name;
    if (bare.GetLength() >= 4 && bare.Right(4).CompareNoCase(".rcp") == 0)
        bare = bare.Left(bare.GetLength() - 4);
    m_record.connectionName = bare;
}

std::string ConnectionParameterPost::GetPath() const
{
    if (m_parent == nullptr)
        return {};
    return JoinPath(m_parent->GetPath(), std::string(GetName().GetString()) + ".rcp");
}

void ConnectionParameterPost::DetachFromParent()
{
    if (m_parent != nullptr)
        m_parent->RemoveParameterPost(this);
    m_parent = nullptr;
}

bool ConnectionParameterPost::DeleteFile()
{
    return m_parent != nullptr && std::remove(GetPath().c_str()) == 0;
}

bool ConnectionParameterPost::Load(const std::string& given)
{
    if (m_loaded)
        return false;
    const std::string path = given.empty() ? GetPath() : given;
    std::string bytes;
    if (velk::ReadRegularFile(path.c_str(), velk::ReadBound(velk::ReadKind::SavedConnection), bytes) !=
        velk::FileReadResult::Read)
        return false;
    if (bytes.size() < 2)
        return false;
    // The last byte ends the text's line break.
    bytes.pop_back();
    const std::string text = Scramble(std::move(bytes));
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return false;
    const pugi::xpath_node drel = document.select_node("//drelsettings");
    pugi::xpath_node drelUser, drelAddress, drelPort;
    if (drel)
    {
        drelUser = document.select_node("//drelsettings//drelusername");
        drelAddress = document.select_node("//drelsettings//drelipaddress");
        drelPort = document.select_node("//drelsettings//drelportno");
        if (!drelUser || !drelAddress || !drelPort)
            return false;
    }
    const pugi::xpath_node address = document.select_node("//bscparameters//ipaddress");
    const pugi::xpath_node port = document.select_node("//bscparameters//portno");
    const pugi::xpath_node moIndex = document.select_node("//bscparameters//moindex");
    if (!address || !port || !moIndex)
        return false;
    m_record.bscAddress = Text(address);
    m_record.drelAddress = drel ? Text(drelAddress) : "";
    m_record.bscPort = Text(port);
    m_record.drelSshPort = drel ? Text(drelPort) : "";
    m_record.bscMOIndex = Text(moIndex);
    m_record.drelUserName = drel ? Text(drelUser) : "";
    m_loaded = true;
    m_path = path;
    return true;
}

bool ConnectionParameterPost::Save(const std::string& path)
{
    if (!path.empty())
        return Write(path, false);
    if (m_parent == nullptr || !IsPlainEntryName(GetName()))
        return false;
    // A name taken in the folder, by a saved connection or by anything else, is not written over.
    if (IsNameTakenIn(m_parent->GetPath(), GetName(), ".rcp"))
        return false;
    return Write(GetPath(), true);
}

bool ConnectionParameterPost::Write(const std::string& path, bool claim)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("connectionparameters");
    pugi::xml_node drel = root.append_child("drelsettings");
    pugi::xml_node bsc = root.append_child("bscparameters");
    auto leaf = [](pugi::xml_node parent, const char* name, const CString& value)
    { parent.append_child(name).text().set(value.GetString()); };
    // Every element is written, empty ones too; the passwords never.
    leaf(drel, "drelusername", m_record.drelUserName);
    leaf(drel, "drelipaddress", m_record.drelAddress);
    leaf(drel, "drelportno", m_record.drelSshPort);
    leaf(bsc, "ipaddress", m_record.bscAddress);
    leaf(bsc, "portno", m_record.bscPort);
    leaf(bsc, "moindex", m_record.bscMOIndex);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    std::string text = out.str();
    if (text.empty())
        return false;
    text += "\r\n";
    velk::CSafeSave save;
    if (!save.Begin(path) || !save.Write(Scramble(std::move(text))) ||
        !(claim ? save.CommitNew() : save.Commit()))
        return false;
    m_loaded = true;
    return true;
}
