"""Electric cylinders, rodless actuators and precision tables, driven by VX servo motors.

Their speed-force curves follow from the motor's curves on the system's drive: force from torque through
the reducer and the screw (or belt) with their efficiencies, less the drag torque, capped at the thrust
limit; speed from motor speed through the ratio and the lead, cut at the mechanical speed limit.
"""

import math

import physics
from drives import BUS
from model import yes, NEWTON, MM_PER_S
from reference import CYLINDERS, RODLESS, TABLES
from systems import add_system

STEEL = 7850.0


class Axis:
    def __init__(self, axis_id, model, frame, screw, dia, lead, ratio, mount, motor, drive,
                 min_len, max_len, incr_len, mech_speed, thrust_limit):
        self.axis_id = axis_id
        self.model = model
        self.frame = frame
        self.screw = screw            # "ballscrew", "lead screw", "belt"
        self.dia = dia                # screw diameter, or pulley diameter of a belt, mm
        self.lead = lead              # mm per revolution of the screw or pulley
        self.ratio = ratio
        self.mount = mount
        self.motor = motor
        self.drive = drive
        self.min_len = min_len
        self.max_len = max_len
        self.incr_len = incr_len
        self.mech_speed = mech_speed  # mm/s
        self.thrust_limit = thrust_limit
        self.eff_screw = {"ballscrew": 0.9, "lead screw": 0.35, "belt": 0.92}[screw]
        self.eff_reducer = 1.0 if ratio == 1.0 else 0.95
        self.drag = 0.015 * (dia / 16.0) ** 2
        self.has_screw = screw != "belt"

    # -- curves ------------------------------------------------------------------------------------------
    def _force(self, torque):
        return min(self.thrust_limit, physics.screw_force(torque, self.lead, self.eff_screw, self.ratio,
                                                          self.eff_reducer, self.drag))

    def _to_linear(self, rows):
        out = []
        for n, t in rows:
            v = physics.linear_speed_mm_s(n, self.lead, self.ratio)
            f = self._force(t)
            if v > self.mech_speed:
                v0, f0 = out[-1]
                if v0 == self.mech_speed:
                    break
                f = f0 + (f - f0) * (self.mech_speed - v0) / (v - v0)
                out.append((self.mech_speed, f))
                break
            out.append((v, f))
        return out

    def curves(self):
        peak, cont = self.motor.curves(BUS[230], self.drive)
        lin_peak = self._to_linear(peak[:-1])
        lin_cont = self._to_linear(cont)
        return lin_peak, lin_cont

    def top_speed(self, bus_share=1.0):
        return min(self.mech_speed, physics.linear_speed_mm_s(self.motor.n_max * bus_share, self.lead, self.ratio))

    # -- figures shared by both tables ---------------------------------------------------------------------
    def common(self):
        lead_m = self.lead / 1000.0
        j_screw_per_mm = STEEL * math.pi * (self.dia / 2000.0) ** 4 / 2.0 * 0.001 if self.has_screw else 0.0
        r2 = self.ratio ** 2
        coupling_j = 2e-6 * (self.dia / 16.0) ** 4
        c_dyn = (45.0 if self.screw == "ballscrew" else 9.0) * self.dia ** 2
        load_25km = c_dyn * (self.lead / 25.0) ** (1.0 / 3.0) if self.has_screw else 0.25 * self.thrust_limit
        return {
            "strScrewType": self.screw, "sngLead": self.lead, "sngRatio": self.ratio,
            "sngRootDia": round(0.82 * self.dia, 2) if self.has_screw else None,
            "sngOALAdd": 0.0, "sngThreadLengthAdd": 40.0 + self.dia if self.has_screw else None,
            "sngBaseModelJ": (j_screw_per_mm * 100.0 + coupling_j) / r2,
            "sngStrokeJAdder": j_screw_per_mm / r2,
            "sngLoadJAdder": (lead_m / (2.0 * math.pi * self.ratio)) ** 2,
            "sngCriticalNFactor": 1.0 if self.has_screw else None,
            "sngFixSFactor": 0.5 if self.has_screw else None,
            "sngPivotEndFactor": 1.1, "sngLimitSWAdder": 20.0, "logCustomMode": yes(False),
            "sngTqFrict": self.drag, "sngEffScrew": self.eff_screw,
            "sngMaxTorque": self.thrust_limit * lead_m / (2.0 * math.pi * self.eff_screw)
                            / (self.ratio * self.eff_reducer),
            "sngThrustLimit": self.thrust_limit, "sngEffReducer": self.eff_reducer,
            "strFrameType": self.frame, "sngThrustDerate": 1.0, "sng25kmLoad": load_25km,
            "sngTqCoeff": 0.0, "sngTqExp": -1.0, "strMotorMount": self.mount,
            "sngStrokeLimit": 0.6 * self.max_len, "sngStrokeDBAdder": 25.0,
            "sngBaseLength": round(120.0 + 3.0 * self.dia + (self.motor.length if self.mount.lower() == "inline" else 0)),
            "sngIncrementalLength": 1.0,
            "sngBaseWeight": round(0.4 + 0.004 * self.dia ** 2 + self.motor.weight, 2),
            "sngIncrementalWeight": 0.002 * (self.dia / 16.0) ** 2,
        }

    def speed_columns(self, prefix):
        return {
            prefix + "_120V": self.top_speed(0.5), prefix + "_240V": self.top_speed(1.0),
            prefix + "_400V": None, prefix + "_480V": None,
        }

    def peak_force(self):
        return self._force(self.motor.tp)

    def continuous_force(self):
        return self._force(self.motor.tc)

    def actuator_row(self):
        row = {"lngActuatorID": self.axis_id, "strModelNumber": self.model,
               "sngActuatorPeakForce": self.peak_force(), "sngActuatorContinuousForce": self.continuous_force(),
               "sngActuatorMaxSpeed": self.mech_speed, "sngActDuty": 100.0 if self.screw == "ballscrew" else 50.0,
               "sngActMinLength": self.min_len, "sngActMaxLength": self.max_len, "sngActIncrLength": self.incr_len,
               "strActSealingStandard": "IP54", "strActSealingOption": "IP65 rod seal and bellows",
               "sngActuatorWidth": round(2.4 * self.dia + 22), "sngActuatorHeight": round(2.4 * self.dia + 22)}
        row.update(self.common())
        row.update(self.speed_columns("sngActuatorMaxSpeed"))
        return row

    def slide_row(self):
        row = {"lngSlideID": self.axis_id, "strModelNumber": self.model,
               "sngSlidePeakForce": self.peak_force(), "sngSlideContinuousForce": self.continuous_force(),
               "sngSlideMaxSpeed": self.mech_speed, "sngSlideDuty": 100.0,
               "sngSlideMinLength": self.min_len, "sngSlideMaxLength": self.max_len,
               "sngSlideIncrLength": self.incr_len, "strSlideSealingStd": "IP30",
               "strSlideSealingOption": "IP54 cover strip",
               "sngSlideWidth": round(3.5 * self.dia + 40), "sngSlideHeight": round(2.2 * self.dia + 30)}
        row.update(self.common())
        row.update(self.speed_columns("sngSlideMaxSpeed"))
        return row


def _flag_motor(cat, motor_id, column):
    for row in cat.rows("Motors"):
        if row["lngMotorID"] == motor_id:
            row[column] = yes(True)


def _add_axis_system(cat, system_id, type_id, axis, sort_order, actuator_id=-1, slide_id=-1):
    name = "%s / %s / %s" % (axis.model, axis.motor.name, axis.drive.name)
    add_system(cat, system_id, name, type_id, axis.motor.motor_id, axis.drive.amp_id, 230, sort_order,
               actuator_id=actuator_id, slide_id=slide_id, push=type_id == CYLINDERS)
    peak, cont = axis.curves()
    cat.add_curve("PeakCurves", system_id, peak, NEWTON, MM_PER_S)
    cat.add_curve("ContinuousCurves", system_id, cont, NEWTON, MM_PER_S)


def build(cat, motors, drives):
    def d(name):
        return drives[name]

    def m(name):
        return motors[name]

    cylinders = [
        # model, frame, screw, dia, lead, ratio, mount, motor, drive, max length, mech speed, thrust limit
        ("EC-A-LS03", "A", "lead screw", 12, 3, 1.0, "Inline", "VX-04-2-H", "VD-G1", 300, 100, 1200),
        ("EC-A-BS05", "A", "ballscrew", 12, 5, 1.0, "Inline", "VX-04-2-H", "VD-G1", 300, 250, 1500),
        ("EC-B-BS05", "B", "ballscrew", 16, 5, 1.0, "Inline", "VX-06-2-H", "VD-G2", 600, 250, 4000),
        ("EC-B-BS10", "B", "ballscrew", 16, 10, 1.5, "Parallel", "VX-06-2-H", "VD-G2", 600, 500, 3000),
        ("EC-C-LS06", "C", "lead screw", 20, 6, 1.0, "Inline", "VX-08-2-H", "VD-G3", 800, 150, 6000),
        ("EC-C-BS10", "C", "ballscrew", 20, 10, 1.0, "Inline", "VX-08-2-H", "VD-G3", 800, 500, 7000),
        ("EC-D-BS10", "D", "ballscrew", 25, 10, 1.0, "Inline", "VX-10-2-H", "VD-W4", 1000, 500, 12000),
        ("EC-D-BS20", "D", "ballscrew", 25, 20, 2.0, "Parallel", "VX-10-2-H", "VD-W4", 1000, 800, 9000),
        ("EC-E-BS10", "E", "ballscrew", 32, 10, 1.0, "Inline", "VX-13-2-H", "VD-W4", 1200, 500, 25000),
        ("EC-E-BS20", "E", "ballscrew", 32, 20, 1.0, "Parallel", "VX-13-3-H", "VD-W5", 1200, 750, 22000),
    ]
    sid = 1000
    for k, (model, frame, screw, dia, lead, ratio, mount, motor, drive, max_len, speed, thrust) in \
            enumerate(cylinders, start=1):
        axis = Axis(k, model, frame, screw, dia, lead, ratio, mount, m(motor), d(drive), 50, max_len, 50,
                    speed, thrust)
        cat.add("Actuators", axis.actuator_row())
        _flag_motor(cat, axis.motor.motor_id, "logActuatorMotors")
        sid += 1
        _add_axis_system(cat, sid, CYLINDERS, axis, sid - 1000, actuator_id=k)

    slides = [
        # rodless actuators: toothed belt or ball screw
        (RODLESS, "RL-H40-B", "H", "belt", 19, 60, 1.0, "inline", "VX-06-1-H", "VD-G2", 3000, 3000, 600),
        (RODLESS, "RL-H40-S10", "H", "ballscrew", 12, 10, 1.0, "inline", "VX-04-2-H", "VD-G1", 1000, 500, 1200),
        (RODLESS, "RL-I60-B", "I", "belt", 29, 90, 1.0, "parallel", "VX-06-2-H", "VD-G2", 4000, 4000, 1200),
        (RODLESS, "RL-I60-S20", "I", "ballscrew", 16, 20, 1.0, "inline", "VX-06-2-H", "VD-G2", 1500, 1000, 2500),
        (RODLESS, "RL-J80-B", "J", "belt", 38, 120, 1.0, "transverse", "VX-08-2-H", "VD-G3", 5500, 5000, 2200),
        (RODLESS, "RL-J80-B3", "J", "belt", 38, 120, 3.0, "transverse", "VX-08-1-H", "VD-G2", 5500, 2500, 2200),
        # precision tables: ball screws on profile rails
        (TABLES, "PT-P100-S05", "P", "ballscrew", 12, 5, 1.0, "inline", "VX-04-1-H", "VD-G1", 400, 250, 800),
        (TABLES, "PT-P100-S10", "P", "ballscrew", 12, 10, 1.0, "inline", "VX-04-2-H", "VD-G1", 400, 500, 800),
        (TABLES, "PT-P150-S05", "P", "ballscrew", 16, 5, 1.0, "parallel", "VX-06-1-H", "VD-G2", 600, 250, 2000),
        (TABLES, "PT-Q200-S10", "Q", "ballscrew", 16, 10, 1.0, "inline", "VX-06-2-H", "VD-G2", 800, 500, 2500),
        (TABLES, "PT-Q200-S20", "Q", "ballscrew", 20, 20, 1.0, "inline", "VX-08-1-H", "VD-G2", 800, 1000, 3000),
        (TABLES, "PT-Q250-S10", "Q", "ballscrew", 20, 10, 1.0, "parallel", "VX-08-2-H", "VD-G3", 1000, 500, 4000),
    ]
    sid = 1100
    for k, (type_id, model, frame, screw, dia, lead, ratio, mount, motor, drive, max_len, speed, thrust) in \
            enumerate(slides, start=1):
        axis = Axis(k, model, frame, screw, dia, lead, ratio, mount, m(motor), d(drive), 100, max_len, 100,
                    speed, thrust)
        cat.add("Slides", axis.slide_row())
        _flag_motor(cat, axis.motor.motor_id, "logSlideMotors")
        sid += 1
        _add_axis_system(cat, sid, type_id, axis, sid - 1100, slide_id=k)
