// The transmission dialog: the station's line interface (E1 or T1), the site's Qorv equipment, the
// network topology and the PCM lines used as synchronisation source, and per interface the E1
// settings (CRC-4, spare bits, receiver sensitivity) or the T1 settings (line build-out, FDL use), for
// the lines A and B and, on a station with four transmission ports, C and D.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/station/pcm.h"

#include <array>

class CDefinePCM_Dialog : public CDefineDialog<CDefinePCM_Dialog, CPCM_Obj>
{
public:
    static constexpr const char* kClassName = "CDefinePCM_Dialog";

    CDefinePCM_Dialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the values were stored or the window ended with OK.
    static bool Operate(CPCM_Obj* object, const VelkDefinePCM_Run& values);
    // The automation target kDefinePCM.
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    // The windowless store of run style 0: srOK when every write succeeded, srIllegalValue when a
    // check refused the values.
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define Transmission"; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    // The lists, or pairs of lists, that are filled once per opening.
    enum Fill
    {
        kFillQorv,
        kFillInterface,
        kFillTopology,
        kFillCRC4,
        kFillFDL,
        kFillLBO,
        kFillLBO_CD,
        kFillSensitivity,
        kFillSensitivityCD,
        kFills
    };
    // The settings groups the dialog offers, which OK writes.
    enum SettingsGroup
    {
        kSensitivityAB,
        kSensitivityCD,
        kLBO_CD,
        kPortsCD,
        kSettingsGroups
    };
    // What the enabling rules and OK read of the terminal, the IDB and the station.
    struct Facts
    {
        bool connected = false;
        int revision = 0;
        int cabinetType = 0;
        bool fourPorts = false;
        bool sensitivityCapable = false;
        bool zaq = false; // the main unit is of the variants zaq or zyq
        bool zeq = false;
    };
    Facts ReadFacts();

    void UpdateControls();
    void FillQorv(const Facts& facts);
    void FillInterface(const Facts& facts);
    void FillTopology();
    void FillCRC4();
    void FillFDL();
    void FillLBO();
    void FillLBO_CD();
    void FillSensitivity();
    void FillSensitivityCD();
    // The filler's rule: only when the list is due.
    bool Due(Fill fill);

    void OnChangeTransmissionInterface();
    void OnChangeQorv();

    // The members into the controls, and back.
    void Push();
    void Take();
    // The interface as the dialog holds it: 0 E1, 1 T1, 2 internal (2 or 3), 4 unknown.
    static int Held(int interfaceType);
    int ObjectInterface();
    int ObjectQorv();
    CString BlockSpareBits() const;
    // The list positions of the block's ids.
    void PositionsFromBlock();

    // OK's checks, the confirmation and the write sequence. srOK when every write succeeded.
    ServiceResult Apply(bool windowed);
    // After the DS1 write without link: a stored TNOM timeslot above 24 becomes 24. False when the
    // user cancelled.
    bool LimitTnomTimeslot(bool windowed, ServiceResult& failure);

    std::array<int, 4> m_sync{};
    int m_crc4 = 0;
    int m_fdl = 0;
    std::array<int, 4> m_lbo{};
    std::array<int, 4> m_sensitivity{};
    int m_topology = 0;
    // Ids, not list positions: the two lists leave rows out.
    int m_interface = 0;
    int m_qorv = 0;
    std::array<bool, kFills> m_due{};
    std::array<bool, kSettingsGroups> m_inUse{};
    VelkDefinePCM_Run m_block;
};
