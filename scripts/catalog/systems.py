"""System rows: a motor with a drive (and an electric cylinder or a slide), of one family."""

from model import yes


def system_type_name(cat, type_id, table="SystemTypes"):
    for row in cat.rows(table):
        if row["SystemTypeID"] == type_id:
            return row["SystemType"]
    raise KeyError("no system type %d in %s" % (type_id, table))


def add_system(cat, system_id, name, type_id, motor_id, amp_id, sys_voltage, sort_order,
               actuator_id=-1, slide_id=-1, push=False, active=True, legacy=False, obsolete=False):
    """A catalog system; the search fills its result columns, which start empty."""
    if len(name) > 70:
        raise ValueError("system name longer than 70 characters: " + name)
    return cat.add("Systems", {
        "SystemID": system_id, "SystemName": name, "SystemType": system_type_name(cat, type_id),
        "SystemTypeID": type_id, "MotorID": motor_id, "AmpID": amp_id,
        "lngActuatorID": actuator_id, "lngSlideID": slide_id, "SysVoltage": sys_voltage,
        "IntSortOrder": sort_order, "logPush": yes(push), "logActive": yes(active),
        "logLegacy": yes(legacy), "logObsolete": yes(obsolete),
    })


def add_step_system(cat, system_id, name, type_id, motor_id, amp_id, sort_order):
    if len(name) > 50:
        raise ValueError("step system name longer than 50 characters: " + name)
    return cat.add("StepSystems", {
        "SystemID": system_id, "SystemName": name,
        "SystemType": system_type_name(cat, type_id, "StepSystemTypes"), "SystemTypeID": type_id,
        "MotorID": motor_id, "AmpID": amp_id, "IntSortOrder": sort_order,
        "logPush": yes(True), "logActive": yes(True), "logLegacy": yes(False), "logObsolete": yes(False),
    })
