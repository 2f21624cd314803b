"""The controls whose captions the summary prints, for make_summary_captions.py.

The summary takes a control's caption from the window's widget or from the language file; when neither knows
it, it prints the English default of src/config/summary/SummaryCaptionDefaults.h, written from this table.
A control with a line in the language file takes its English caption from the page tables (pages_*.py and
make_comps.py), so each caption is written once. Inputs and outputs: the labels of input 1 and output 1 stand
for all (their texts are the same); the group captions differ per input.
"""

# (section, [objectName, ...]) in the order of the table.
SECTIONS = [
    ("Main Screen", ["qelTypeGroup", "TntRadioButton10", "TntRadioButton9", "TntRadioButton11", "TntRadioButton12"]),
    ("Users", ["TntCheckBox5", "TntCheckBox6", "TntCheckBox7", "TntCheckBox22", "TntCheckBox9", "TntCheckBox23",
               "TntCheckBox24", "TntCheckBox27", "TntCheckBox29", "TntCheckBox30", "TntCheckBox31", "TntCheckBox32",
               "TntCheckBox38", "TntCheckBox39", "TntCheckBox54", "TntComboBox17", "smartphoneLabel", "daysLabel",
               "accessPinLabel"]),
    ("GPRS Reporting", ["channel1Group", "channel2Group", "ComboBox4", "ComboBox2", "ComboBox1", "ComboBox3",
                        "channel1ProtocolLabel", "channel2ProtocolLabel", "channel1AccountLabel",
                        "channel2AccountLabel", "apnLabel", "apnUserNameLabel", "apnPasswordLabel", "TntCheckBox13",
                        "heartBeatSecLabel", "TntCheckBox33"]),
    ("Inputs", ["input1Group", "input2Group", "input3Group", "input4Group", "input5Group", "input6Group",
                "input1CidLabel", "input1SmsLabel", "input1EventIdLabel", "input1GroupLabel", "input1ZoneLabel",
                "TntCheckBox44", "input1TypeLabel", "ComboBox12", "input1SensitivityLabel", "input1MsLabel",
                "input1NoReactionLabel"]),
    ("Outputs", ["output1NameLabel", "output1PulseButton", "output1BiswitchButton", "output1DurationLabel",
                 "output1SirenBox", "output1InversionBox"]),
    ("Outputs control from distance", ["TntCheckBox2", "TntCheckBox4", "TntCheckBox11", "TntCheckBox14"]),
    ("Security settings", ["ownerNameLabel", "TntCheckBox3", "TntCheckBox41"]),
    ("GSM Modem Settings", ["TntCheckBox28", "modemRestartLabel", "TntCheckBox40"]),
    ("Advanced settings", ["serverReportingGroup", "TntCheckBox53", "eventLogLabel", "TntComboBox15",
                           "motionDetectionLabel", "TntComboBox16", "serverPrivacyGroup", "TntCheckBox50",
                           "TntCheckBox51", "TntCheckBox52"]),
]

# Controls the window fills itself at run time, which therefore have no line in the language file: the
# receivers' protocols as the module lists them and the output check boxes' design texts. A list is a tuple.
RUN_TIME_TEXTS = {
    "ComboBox1": ("E2", "CSV IP", "Fibro"),
    "ComboBox3": ("E2", "CSV IP", "Fibro"),
    "TntCheckBox2": "OC1 (1)",
    "TntCheckBox4": "OC2 (2)",
    "TntCheckBox11": "Relay 1 (3)",
    "TntCheckBox14": "Relay 2 (4)",
}
