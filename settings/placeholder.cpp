int radeff_settings_placeholder = 0;
