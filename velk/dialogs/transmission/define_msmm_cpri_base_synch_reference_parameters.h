// The node group synchronization dialog of a DUG-based station's IDB: the NGS mode, the DU mode
// (master or slave DUG), the synch node priority, and the candidate RI ports over which the node
// group takes its synchronisation, chosen among the DUG ports that lead to radio equipment able to
// serve as a reference. Read from the IDB when it opens, written back on OK.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/idb/idb_obj.h"

#include "general/config_params.h"

#include <functional>
#include <optional>
#include <vector>

class CDefineMSMMCPRIBaseSynch_Dialog : public CDefineDialog<CDefineMSMMCPRIBaseSynch_Dialog, CIDB_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineMSMMCPRIBaseSynch_Dialog";
    // From this structure revision the IDB holds the NGS configuration and priority 0 is not offered.
    static constexpr int kNGS_Revision = 199;
    // The candidate list element's room.
    static constexpr int kMaxCandidates = 6;

    // A radio equipment that can serve as synchronisation reference, and the DUG port it hangs on
    // (0 until one is found).
    struct CapableRadio
    {
        BYTE port = 0;
        BYTE instance = 0;
        bool operator==(const CapableRadio&) const = default;
    };
    // What the port rule reads of the IDB.
    struct RadioFacts
    {
        ConfigParams config;
        Kolm_MCTR_Capabilities capabilities;
        Kolm_MCTR_ReMCPARelation relation;
        ConnectedUnits units;
        std::function<CString(int reNumber)> nameOf; // trimmed
    };
    // What OK stores: the NGS configuration and the synch node priority.
    struct Setting
    {
        int configuration = 0;
        int priority = 0;
        bool operator==(const Setting&) const = default;
    };

    CDefineMSMMCPRIBaseSynch_Dialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback on the IDB object, and what automation calls: the dialog in every run style.
    static void Operate(CBaseObject* object);
    // The entry's enabled mask: never enabled on an IDB the dialog cannot serve.
    static UINT EnabledMask();

    // The radio family word and the two model names whose port is taken by a rule of their own, from
    // the configuration data: rows "family<TAB>word" and "model<TAB>name". False, none known, when the
    // file cannot be read. Without a call the file beside the program is read at the first question.
    static bool LoadRadioModels(const CString& path);
    static void SetRadioModels(const CString& familyWord, const CStringArray& modelNames);

    // The capable radio equipment of the configuration with the ports the connected units give them.
    static std::vector<CapableRadio> CapableRadios(const RadioFacts& facts);
    // The NGS configuration an IDB of revision `revision` holds with priority `priority`; `read` is
    // asked from revision 199 on.
    static int ConfigurationOf(int revision, BYTE priority, const std::function<int()>& read);
    // OK's setting from the three selections (-1 none) and the priority text; nothing for a mode id
    // outside its table (raised).
    static std::optional<Setting> SettingOf(int ngsMode, int duMode, const CString& priorityText);
    // The candidate list of the capable radios on the defined ports, by ascending instance.
    static Cadidate_RI_Port_List_Data CandidatesOf(int priority, const std::vector<CapableRadio>& radios,
                                                   const std::vector<BYTE>& defined);
    // An RI port's letter ("A" for 206 ... "F" for 211), empty for another code; and back by the first
    // letter (0 for none).
    static CString PortLetter(BYTE port);
    static BYTE PortOfText(const CString& text);

    // No automation values: nothing to check.
    bool CheckMacroData() override { return true; }

    const std::vector<CapableRadio>& Radios() const { return m_radios; }
    const std::vector<BYTE>& DefinedPorts() const { return m_definedPorts; }
    const std::vector<BYTE>& UndefinedPorts() const { return m_undefinedPorts; }

protected:
    CString TitleText() const override { return "Define Node Group Synchronization"; }
    // The opening (there is no Reset): FillLBox, then IsMCBSused.
    void ShowValues() override;
    void StoreControls() override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    // The capable radio equipment with their ports as the IDB gives them.
    virtual std::vector<CapableRadio> ReadCapableRadios();

private:
    void FillLBox();
    void InitNGSsDuBox();
    void IsMCBSused();
    void OnSelchangeNgsMode();
    void OnSelchangeDuMode();
    void OnSelchangeNodePriority();
    void OnToDefined();
    void OnToUndefined();
    void Move(int from, int to);
    void ReadPortLists();
    CString ReadDBB();

    std::vector<CapableRadio> m_radios;
    std::vector<BYTE> m_definedPorts;
    std::vector<BYTE> m_undefinedPorts;
    Cadidate_RI_Port_List_Data m_candidates;
    CString m_dbb;
    int m_revision = 0;
};
