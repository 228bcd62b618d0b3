"""Two-phase hybrid step motors (NEMA 17 to 42) with their drives and pull-out torque curves."""

import physics
from model import N_M, RPM
from reference import STEP_DC_SMALL, STEP_DC_72, STEP_AC
from systems import add_step_system

NEMA = {17: (42.3, 5.0, "AA", "BB"), 23: (57.2, 6.35, "CC", "DD"), 34: (86.0, 12.7, "EE", "FF"),
        42: (110.0, 19.0, "GG", "GG")}


class StepMotor:
    def __init__(self, motor_id, name, size, stack, holding, current):
        self.motor_id = motor_id
        self.name = name
        self.size = size
        self.stack = stack
        self.holding = holding
        self.current = current
        flange, shaft, short_frame, long_frame = NEMA[size]
        self.frame = short_frame if stack == 1 else long_frame
        self.flange = flange
        self.shaft = shaft
        self.length = flange * (0.8 + 0.45 * stack)
        # Copper loss per phase pair ~ the frame's heat budget: resistance from rated current.
        loss = 3.0 * flange / 42.3 * stack ** 0.7
        self.r = loss / (2.0 * current ** 2)
        self.l_mh = self.r * (2.5 + 0.6 * stack) * 1.2
        self.detent = 0.03 * holding
        self.jm = 2.2e-6 * (flange / 42.3) ** 4 * stack * (holding / 0.4) ** 0.25
        self.weight = 0.28 * (flange / 42.3) ** 2 * (self.length / 40.0)
        self.n_max = 3000.0 if size <= 23 else 2400.0 if size == 34 else 1800.0

    def row(self):
        return {
            "lngMotorID": self.motor_id, "strMName": self.name, "strMType": "Stepper", "sngNMax": self.n_max,
            "sngHoldingTorque": self.holding, "sngDetentTorque": self.detent, "sngStepAngle": 1.8,
            "sngPhases": 2, "strWindingType": "Bipolar parallel", "sngStallCurrent": self.current,
            "sngAmbientTemp": 40.0, "sngRm": self.r, "sngInductance": self.l_mh, "sngTempRise": 80.0,
            "sngJm": self.jm, "sngMWeight": self.weight, "strIndStd": "CE", "strIpStd": "IP40",
            "strNotes": "NEMA %d frame, %d stack. Holding torque with both phases at rated current." % (
                self.size, self.stack),
            "sngHeatF": 1.3, "sngDIm": self.flange, "sngLeM": round(self.length, 1), "sngDiS": self.shaft,
            "sngLes": round(0.5 * self.flange), "strMFrameType": self.frame,
        }

    def curve(self, bus_v, drive_current):
        current = min(self.current, drive_current)
        holding = self.holding * current / self.current
        return physics.step_curve(holding, current, self.r, self.l_mh, bus_v, self.detent, self.n_max)


def build(cat, drives):
    motors = {}
    specs = [  # name, NEMA size, stack, holding N-m, rated A per phase
        ("SM17-1", 17, 1, 0.32, 1.2), ("SM17-2", 17, 2, 0.50, 1.7), ("SM23-1", 23, 1, 0.90, 2.8),
        ("SM23-2", 23, 2, 1.90, 4.0), ("SM34-1", 34, 1, 3.5, 5.0), ("SM34-2", 34, 2, 6.8, 6.0),
        ("SM34-3", 34, 3, 9.5, 6.0), ("SM42-1", 42, 1, 12.0, 7.0), ("SM42-2", 42, 2, 19.0, 8.0),
    ]
    for k, (name, size, stack, holding, current) in enumerate(specs, start=1):
        motors[name] = StepMotor(k, name, size, stack, holding, current)
        cat.add("StepMotors", motors[name].row())
    for drive in drives.values():
        cat.add("StepAmps", drive.row())

    systems = [  # type, motor, drive
        (STEP_DC_SMALL, "SM17-1", "SD-24"), (STEP_DC_SMALL, "SM17-2", "SD-24"), (STEP_DC_SMALL, "SM17-2", "SD-36"),
        (STEP_DC_SMALL, "SM23-1", "SD-24"), (STEP_DC_SMALL, "SM23-1", "SD-36"), (STEP_DC_SMALL, "SM23-2", "SD-36"),
        (STEP_DC_72, "SM23-2", "SD-72"), (STEP_DC_72, "SM34-1", "SD-72"), (STEP_DC_72, "SM34-2", "SD-72"),
        (STEP_DC_72, "SM34-3", "SD-72"), (STEP_AC, "SM34-2", "SDA-120"), (STEP_AC, "SM34-3", "SDA-240"),
        (STEP_AC, "SM42-1", "SDA-120"), (STEP_AC, "SM42-1", "SDA-240"), (STEP_AC, "SM42-2", "SDA-240"),
    ]
    sid = 2000
    for type_id, motor_name, drive_name in systems:
        motor, drive = motors[motor_name], drives[drive_name]
        sid += 1
        add_step_system(cat, sid, "%s / %s" % (motor.name, drive.name), type_id, motor.motor_id, drive.amp_id,
                        sid - 2000)
        cat.add_curve("StepCurves", sid, motor.curve(drive.bus_v, drive.max_current), N_M, RPM)
