"""Servo and step drives."""

import math

from model import yes

# Mains voltage -> DC bus voltage of a rectified supply.
BUS = {115: 162.0, 230: 325.0, 400: 565.0, 480: 680.0}

# Regeneration threshold of the bus, by the drive's voltage class (mains-fed classes only).
REGEN_THRESHOLD = {230: 390.0, 480: 780.0}

# Highest bus voltage a drive of the class accepts.
BUS_MAX = {48: 60.0, 230: 410.0, 270: 330.0, 480: 800.0}


class Drive:
    def __init__(self, amp_id, name, frame, dc, dp, voltage_class, ac_in=None, dc_in=None,
                 three_phase=True, single_phase=False, for_actuators=False, for_slides=False):
        self.amp_id = amp_id
        self.name = name
        self.frame = frame
        self.dc = dc
        self.dp = dp
        self.voltage_class = voltage_class
        self.ac_in = ac_in
        self.dc_in = dc_in
        self.three_phase = three_phase
        self.single_phase = single_phase
        self.for_actuators = for_actuators
        self.for_slides = for_slides

    def cap_energy(self, mains):
        """Energy (J) the bus capacitors take up between the rectified mains and the regeneration threshold."""
        threshold = REGEN_THRESHOLD.get(self.voltage_class)
        if threshold is None or mains not in BUS or BUS[mains] >= threshold:
            return None
        capacitance = 110e-6 * self.dc * (230.0 / self.voltage_class)
        return 0.5 * capacitance * (threshold ** 2 - BUS[mains] ** 2)

    def row(self):
        dc = self.dc
        size = math.sqrt(dc)
        low_voltage = self.voltage_class < 100
        return {
            "lngAmpID": self.amp_id, "strAmpName": self.name, "strAmpType": "Servo",
            "strDriveType": self.frame,
            "strLineFreq": None if low_voltage else "50/60 Hz", "sngLineFreq": None if low_voltage else 60,
            "strHumidity": "5-90 %, no condens.", "sngI30Min": round(1.1 * dc, 2), "sngACFanI": None,
            "strStorageTemp": "-25 °C to 70 °C", "strOpTemp": "0 °C to 45 °C",
            "sngVBusMax": BUS_MAX[self.voltage_class],
            "logCustomMode": yes(False), "sngIntDiss": round(12.0 + 7.5 * dc, 1), "strIndStd": "CE",
            "sngDCIn": self.dc_in, "logThreePhase": yes(self.three_phase),
            "logSinglePhase": yes(self.single_phase), "sngACIn": self.ac_in,
            "sngFormFactor": 1.01, "strCommutType": "Sinusoidal", "strAt": None,
            "sngDd": round(150 + 20 * size), "sngDw": round(40 + 14 * size), "sngDh": round(160 + 22 * size),
            "sngDVolt": None, "sngWam": round(0.9 + 0.45 * dc ** 0.8, 2), "sngWae": None,
            "sngRegR": None if low_voltage or dc < 5 else round(6000.0 / (self.voltage_class * dc) * 4, 1),
            "sngRegW": None if low_voltage or dc < 5 else round(8 * dc),
            "sngDpt": 2.0, "sngDp": self.dp, "sngDc": self.dc, "logPI": yes(not low_voltage),
            "curDriveListPrice": None,
            "sngCapEn115": _r(self.cap_energy(115)), "sngCapEn230": _r(self.cap_energy(230)),
            "sngCapEn400": _r(self.cap_energy(400)), "sngCapEn480": _r(self.cap_energy(480)),
            "logActuatorDrives": yes(self.for_actuators), "logSlidesDrives": yes(self.for_slides),
        }


def _r(value):
    return None if value is None else round(value, 2)


def servo_drives():
    """Every servo drive of the demo catalog, by name."""
    drives = [
        # 230 V single or three phase; frames G (compact) and W
        Drive(1, "VD-G1", "G", 1.5, 4.5, 230, ac_in=230, single_phase=True, for_actuators=True, for_slides=True),
        Drive(2, "VD-G2", "G", 3.0, 9.0, 230, ac_in=230, single_phase=True, for_actuators=True, for_slides=True),
        Drive(3, "VD-G3", "G", 6.0, 18.0, 230, ac_in=230, single_phase=True, for_actuators=True, for_slides=True),
        Drive(4, "VD-W4", "W", 10.0, 30.0, 230, ac_in=230, for_actuators=True),
        Drive(5, "VD-W5", "W", 20.0, 50.0, 230, ac_in=230),
        # 400 V / 480 V three phase; frames L, M, Y, Z
        Drive(11, "BD-L1", "L", 2.5, 7.5, 480, ac_in=480),
        Drive(12, "BD-M2", "M", 5.0, 15.0, 480, ac_in=480),
        Drive(13, "BD-Y3", "Y", 10.0, 30.0, 480, ac_in=480),
        Drive(14, "BD-Z4", "Z", 20.0, 50.0, 480, ac_in=480),
        Drive(15, "BD-Z5", "Z", 40.0, 90.0, 480, ac_in=480),
        # 48 Vdc
        Drive(21, "TD-H1", "H", 8.0, 24.0, 48, dc_in=48, three_phase=False),
        Drive(22, "TD-H2", "H", 20.0, 50.0, 48, dc_in=48, three_phase=False),
        # direct drive, 400 V / 480 V
        Drive(31, "XD-2", "X", 6.0, 18.0, 480, ac_in=480),
        Drive(32, "XD-4", "X", 14.0, 40.0, 480, ac_in=480),
        # 270 Vdc aerospace and defence
        Drive(41, "KD-1", "K", 4.0, 12.0, 270, dc_in=270, three_phase=False),
        Drive(42, "KD-2", "K", 10.0, 30.0, 270, dc_in=270, three_phase=False),
        # linear motor drives, 230 V to 480 V
        Drive(51, "FD-1", "F", 5.0, 15.0, 480, ac_in=480),
        Drive(52, "FD-2", "F", 12.0, 36.0, 480, ac_in=480),
    ]
    return {d.name: d for d in drives}


class StepDrive:
    def __init__(self, amp_id, name, frame, bus_v, max_current, ac_in=None, dc_in=None):
        self.amp_id = amp_id
        self.name = name
        self.frame = frame
        self.bus_v = bus_v
        self.max_current = max_current
        self.ac_in = ac_in
        self.dc_in = dc_in

    def row(self):
        return {
            "lngAmpID": self.amp_id, "strAmpName": self.name, "strDriveType": self.frame,
            "logPI": yes(self.ac_in is not None), "sngACIn": self.ac_in,
            "sngLineFreq": 60 if self.ac_in else None, "sngDcIn": self.dc_in,
            "strDCRange": "0.3 A to %.1f A per phase" % self.max_current,
            "strOpTemp": "0 °C to 50 °C", "strStorageTemp": "-20 °C to 70 °C",
            "strHumidity": "5-90 %, no condens.", "strIntDiss": "%d W" % round(4 + 3 * self.max_current),
            "sngWAm": round(0.25 + 0.12 * self.max_current, 2), "strIndStd": "CE",
            "sngDh": round(90 + 12 * self.max_current), "sngDw": round(30 + 4 * self.max_current),
            "sngDd": round(80 + 10 * self.max_current),
        }


def step_drives():
    drives = [
        StepDrive(1, "SD-24", "B", 24.0, 2.5, dc_in=24),
        StepDrive(2, "SD-36", "C", 36.0, 4.0, dc_in=36),
        StepDrive(3, "SD-72", "D", 72.0, 6.0, dc_in=72),
        StepDrive(4, "SDA-120", "M", 160.0, 8.0, ac_in=120),
        StepDrive(5, "SDA-240", "N", 325.0, 8.0, ac_in=240),
    ]
    return {d.name: d for d in drives}
